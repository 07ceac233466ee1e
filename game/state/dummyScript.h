#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A layout aid: shows the object's position and nudges it once by `applyVect` when `apply` is set.
class dummyScript final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<dummyScript>& b);

  bool apply = false;
  eng::Vec3 applyVect{};
  eng::Vec3 currentVect{};

  void onFrame() override;
};
