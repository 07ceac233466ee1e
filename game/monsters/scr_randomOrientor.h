#pragma once
#include "engine/core/Component.h"

// Starts at a random angle and turns 8 degrees clockwise every frame.
class scr_randomOrientor final : public eng::Component {
 public:
  void onEnable() override;
  void onFrame() override;

 private:
  float angle_ = 0;
};
