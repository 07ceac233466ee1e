/*
 * Restarts its flight on each enable, then moves and turns the effect toward the tagged object
 * every frame until t reaches 1 and the object is switched off.
 */
#include "game/powerups/scr_powerUpCollect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void scr_powerUpCollect::describe(eng::TypeBuilder<scr_powerUpCollect>& b) {
  b.field("t", &scr_powerUpCollect::t)
      .field("angle", &scr_powerUpCollect::angle)
      .field("adjustment", &scr_powerUpCollect::adjustment);
}

void scr_powerUpCollect::onEnable() {
  player = gameObject().engine().findWithTag("Player");
  t = 0;
}

void scr_powerUpCollect::onFrame() {
  t += eng::Time::delta() * kRate;
  if (player && !player->isDestroyed()) {
    const eng::Vec3 here = transform().position();
    const eng::Vec3 target = player->transform().position();
    const float dx = target.x - here.x, dy = target.y - here.y;
    if (dx != 0 || dy != 0) {
      angle = std::acos(std::clamp(dx / std::hypot(dx, dy), -1.f, 1.f)) / eng::kDegToRad;
      // acos only yields 0 to 180 degrees, so the sign comes from the height: a target straight
      // above gives angle 90, adjustment -1 and rotation +90.
      adjustment = here.y >= target.y ? 1.f : -1.f;
      transform().setRotation(-angle * adjustment);
    }
    // The lerp starts from the current position, so each frame covers a growing share of what is
    // left.
    const float f = std::min(t, 1.f);
    transform().setPosition(
        {eng::lerpf(here.x, target.x, f), eng::lerpf(here.y, target.y, f), eng::lerpf(here.z, target.z, f)});
  }
  if (t >= 1) gameObject().setActive(false);
}
