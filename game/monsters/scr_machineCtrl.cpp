/*
 * Runs two sequences switched by the flags `timeToEnd` and `shockNow`. The first enables the
 * animator and swaps the swirls after `kReadySeconds`; the second fires and raises the global time
 * scale to 1, then clears its own flag.
 */
#include "game/monsters/scr_machineCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
constexpr float kShockStep = 0.01f;  // per frame, not per second
}

void scr_machineCtrl::describe(eng::TypeBuilder<scr_machineCtrl>& b) {
  b.field("timeToEnd", &scr_machineCtrl::timeToEnd)
      .field("shockNow", &scr_machineCtrl::shockNow)
      .field("redSwirl", &scr_machineCtrl::redSwirl)
      .field("greenSwirl", &scr_machineCtrl::greenSwirl)
      .field("ping", &scr_machineCtrl::ping)
      .field("shockObj", &scr_machineCtrl::shockObj)
      .field("x", &scr_machineCtrl::x);
}

void scr_machineCtrl::onStart() {
  anim = gameObject().getComponent<eng::Animator>();
  if (anim) anim->setEnabled(false);
  if (redSwirl) redSwirl->setActive(true);
  if (greenSwirl) greenSwirl->setActive(false);
  x = 0.05f;
}

void scr_machineCtrl::onFrame() {
  if (timeToEnd) {
    if (anim) anim->setEnabled(true);
    timer += eng::Time::delta();
    if (timer > kReadySeconds) {
      if (redSwirl) redSwirl->setActive(false);
      if (greenSwirl) greenSwirl->setActive(true);
      if (ping) ping->setActive(true);
    }
  } else if (anim) {
    // Repeated each frame, so the "fired" animation needs `timeToEnd` set as well.
    anim->setEnabled(false);
  }
  if (shockNow) {
    if (anim) anim->setBool("fired", true);
    if (shockObj) shockObj->setActive(true);
    t += kShockStep;
    // Starts from the last `x`, so the easing compounds: 0.05 becomes 0.0595 on the first frame,
    // and the weight reaches 1 by about the hundredth.
    x = eng::lerpf(x, 1, eng::clampf(t, 0, 1));
    eng::Time::setScale(x);
    if (x >= 1) shockNow = false;
  }
}
