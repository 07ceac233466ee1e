#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The camera's opening and closing moves: it waits at `initialPosition`, glides to its place in
// the scene once the night starts, and after the night ends holds 2 s, then moves to
// `finalPosition`.
class scr_cameraAnimation final : public eng::Component {
 public:
  static constexpr float kEndHold = 2;
  static void describe(eng::TypeBuilder<scr_cameraAnimation>& b);

  eng::Vec3 initialPosition{0, 0, -10};
  eng::Vec3 finalPosition{0, 0, -10};
  float i_restingTime = 0;
  float i_camMovTime = 1;
  float f_camMovTime = 1;

  // Interpolation factors of the two moves at their timers (clamped to 0 … 1).
  static float OpeningFactor(float t, float restingTime, float movTime);
  static float ClosingFactor(float t2, float movTime);

  void onStart() override;
  void onFrame() override;

 private:
  eng::Vec3 target_{};
  float t_ = 0;
  float t2_ = -kEndHold;
};
