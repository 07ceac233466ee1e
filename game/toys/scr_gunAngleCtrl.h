#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// On a toy's gun arm: turns the finger (or the desktop mouse) into the arm's angle and poses
// the toy to match — head within limits, body facing the aim, gun sprite kept upright.
// The guns fire along the arm's right-hand direction.
class scr_gunAngleCtrl final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_gunAngleCtrl>& b);

  // How far the aim is raised above the finger with the finger-adjusted controls.
  static constexpr float kFingerOffset = 1.4f;

  // Scene values.
  float limitAngle = 0;  // degrees the arm may point below the horizontal on either side
  bool mouseControl = false;
  bool theLine = false;
  eng::GameObject* head_body = nullptr;
  eng::GameObject* fullBody = nullptr;
  eng::GameObject* reloadBody = nullptr;  // optional
  eng::GameObject* actualGun = nullptr;
  eng::GameObject* LineIndicator = nullptr;

  // Run state.
  eng::GameObject* cursor = nullptr;  // tag "cursor"
  bool fingerAdjusted = false;
  eng::Vec3 target{};
  eng::Vec3 targetTemp{-5, -2, 0};
  eng::Vec3 tempScale{1, 1, 1};
  eng::Vec3 tempScaleRelo{1, 1, 1};
  bool notOnUI = true;

  // The arm's angle for an aim point seen from the arm: 0 right, 90 up, 180 left, clamped to
  // [-limitAngle, 180 + limitAngle].
  static float AimAngle(eng::Vec2 arm, eng::Vec2 target, float limitAngle);
  // The angle last applied to the arm.
  float angle() const { return angle_; }

  void PointGun(float) {}

  void onEnable() override;
  void onStart() override;
  void onFrame() override;

 private:
  float angle_ = 180;
};
