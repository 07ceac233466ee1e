#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The bad-dream cloud over the child (tag "badDream"): restarted on each hit, it shakes the
// camera once, shrinks away and hides itself.
class scr_badDream final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_badDream>& b);
  static constexpr float kStartScale = 1.6f;
  static constexpr float kFreshT = -0.5f;

  float t = 0;  // animation time

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
};
