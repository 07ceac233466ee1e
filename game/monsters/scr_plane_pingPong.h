#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A turning marker (tag "plane_pingPong"): a plane that touches it pauses, then flies the way
// `flipScale` says (+1 along its own right, -1 the other way).
class scr_plane_pingPong final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_plane_pingPong>& b);
  int flipScale = 1;
};
