#pragma once
#include "engine/core/Component.h"

namespace eng {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace eng

// The fist of a boss punch: when it reaches the child the whole punch (two levels up) goes.
// The harm itself is the child's own rule for monsters.
class scr_bossPunch final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bossPunch>& b);
  void onTriggerEnter(eng::Collider& other) override;
};
