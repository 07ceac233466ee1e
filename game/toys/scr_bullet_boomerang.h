#pragma once
#include "engine/core/Component.h"

// On the boomerang's picture: spins it about the depth axis.
class scr_bullet_boomerang final : public eng::Component {
 public:
  static constexpr float kDegreesPerSecond = 90.f * 25.f;
  void onFrame() override;
};
