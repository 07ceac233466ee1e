/*
 * Converts the latest pointer position into a world aim point and then into one clamped angle,
 * from which the arm, head, body and gun are posed each frame. Input only writes targetTemp; the
 * finger offset is added afterwards into target, so it never builds up. With no new input the last
 * aim point stays in force. onStart must have stored the rest scales before the first onFrame
 * mirrors the bodies.
 */
#include "game/toys/scr_gunAngleCtrl.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/Saves.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

namespace {

// The mouse steers the aim only on desktop builds; phones have just the touch.
constexpr bool kDesktop =
#if defined(__ANDROID__)
    false;
#else
    true;
#endif

// Returns false and leaves `out` untouched when there is no main camera, so the caller keeps its
// previous aim point.
bool toWorld(eng::Vec2 screen, eng::Vec3& out) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  out = eng::Vec3(cam->screenToWorld(screen));
  return true;
}

}  // namespace

void scr_gunAngleCtrl::describe(eng::TypeBuilder<scr_gunAngleCtrl>& b) {
  b.field("limitAngle", &scr_gunAngleCtrl::limitAngle)
      .field("mouseControl", &scr_gunAngleCtrl::mouseControl)
      .field("theLine", &scr_gunAngleCtrl::theLine)
      .field("head_body", &scr_gunAngleCtrl::head_body)
      .field("fullBody", &scr_gunAngleCtrl::fullBody)
      .field("reloadBody", &scr_gunAngleCtrl::reloadBody)
      .field("actualGun", &scr_gunAngleCtrl::actualGun)
      .field("LineIndicator", &scr_gunAngleCtrl::LineIndicator)
      .op("PointGun", &scr_gunAngleCtrl::PointGun);
}

float scr_gunAngleCtrl::AimAngle(eng::Vec2 arm, eng::Vec2 aim, float limitAngle) {
  const float dx = arm.x - aim.x;
  const float dy = arm.y - aim.y;
  // The slope alone gives -90 to 90, so aims to the left get half a turn added. From arm (0,0),
  // aim (-1,1) gives -45 + 180 = 135. Straight up divides by zero, giving -90 + 180 = 90. With a
  // limit of 30, aim (1,-1) gives -45 and is clamped to -30.
  float a = std::atan(dy / dx) * 57.29578f;
  if (dx >= 0) a += 180;
  if (a < -limitAngle) a = -limitAngle;
  if (a > limitAngle + 180) a = limitAngle + 180;
  return a;
}

void scr_gunAngleCtrl::onEnable() { targetTemp = eng::Vec3(-5, -2, 0); }

void scr_gunAngleCtrl::onStart() {
  // The unmirrored scales are kept so that each frame's flip starts from them and not from an
  // already flipped value.
  if (fullBody) tempScale = fullBody->transform().localScale();
  if (reloadBody) tempScaleRelo = reloadBody->transform().localScale();
  cursor = gameObject().engine().findWithTag("cursor");
  const int controller = eng::Saves::store().loadInt(keys::setting_controller);
  if (controller == 1)
    fingerAdjusted = false;
  else if (controller == 2)
    fingerAdjusted = true;
}

void scr_gunAngleCtrl::onFrame() {
  if (theLine && LineIndicator) LineIndicator->setActive(true);

  if (mouseControl && kDesktop && scr_sceneManager::interactionOn)
    toWorld(eng::Input::mousePosition(), targetTemp);

  const int touches = eng::Input::touchCount();
  if (touches > 0) {
    const eng::Touch first = eng::Input::touch(0);
    // Decided once when the touch begins, so a finger that slides onto the interface later keeps
    // aiming.
    if (first.phase == eng::TouchPhase::Began) notOnUI = !eng::Input::isOverInterface(first.id);
    // toWorld writes targetTemp as a side effect, so it has to stand before the fingerAdjusted and
    // cursor tests; behind them, the plain controls would stop following the finger.
    if (scr_sceneManager::interactionOn && notOnUI && toWorld(first.position, targetTemp) && fingerAdjusted &&
        cursor)
      cursor->setActive(true);
  }

  target = fingerAdjusted ? targetTemp + eng::Vec3(0, kFingerOffset, 0) : targetTemp;

  const eng::Vec2 arm = transform().position().xy();
  // An aim point exactly on the arm has no direction: the arm keeps its angle.
  if (arm.x != target.x || arm.y != target.y) angle_ = AimAngle(arm, target.xy(), limitAngle);
  const float a = angle_;
  transform().setLocalRotation(a);

  if (head_body) {
    // Left-hand angles are folded onto the right-hand range and the head stops at 40: 60 and 120
    // both give 40, 150 gives 30, 200 gives -20.
    float head = a < 90 ? a : 180 - a;
    if (a > 40 && a < 140) head = 40;
    head_body->transform().setLocalRotation(head);
  }

  const bool facingLeft = a > 90;
  auto face = [facingLeft](eng::GameObject* part, eng::Vec3 rest) {
    if (!part) return;
    part->transform().setLocalScale(facingLeft ? eng::Vec3(-rest.x, rest.y, rest.z) : rest);
  };
  face(fullBody, tempScale);
  face(reloadBody, tempScaleRelo);
  if (actualGun) {
    eng::Vec3 s = actualGun->transform().localScale();
    // The flip works on the gun's current scale, so it happens only when the sign disagrees with
    // the side; flipping unconditionally would toggle it every frame.
    if ((facingLeft && s.y > 0) || (!facingLeft && s.y < 0)) {
      s.y = -s.y;
      actualGun->transform().setLocalScale(s);
    }
  }
}
