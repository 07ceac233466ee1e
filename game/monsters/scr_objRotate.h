#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Spins clockwise at `speed` degrees a second.
class scr_objRotate final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_objRotate>& b);
  float t = 0;
  float speed = 480;
  void onFrame() override;
};
