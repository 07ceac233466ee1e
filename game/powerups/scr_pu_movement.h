#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Drift of a level pickup: across the screen, away from the side it appeared on, slowed by
// the run's slow-motion factor.
class scr_pu_movement final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pu_movement>& b);

  float speed = 1;
  eng::Vec2 direction{1, 0};

  void onEnable() override;
  void onFrame() override;
};
