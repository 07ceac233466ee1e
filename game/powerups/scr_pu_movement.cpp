/*
 * Picks a horizontal direction on each enable and then moves the object along it every frame,
 * scaled by the shared slow-motion factor.
 */
#include "game/powerups/scr_pu_movement.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/scr_sceneManager.h"

void scr_pu_movement::describe(eng::TypeBuilder<scr_pu_movement>& b) {
  b.field("speed", &scr_pu_movement::speed).field("direction", &scr_pu_movement::direction);
}

void scr_pu_movement::onEnable() {
  // Chosen again on every enable, so a reused pickup fits its new side; an x of exactly 0 goes
  // left.
  direction = transform().position().x < 0 ? eng::Vec2{1, 0} : eng::Vec2{-1, 0};
}

void scr_pu_movement::onFrame() {
  const float step = eng::Time::delta() * speed * scr_sceneManager::slowmoSettings;
  // Along the object's own axes.
  const eng::Vec2 d = transform().right() * (direction.x * step) + transform().up() * (direction.y * step);
  transform().setPosition(transform().position() + eng::Vec3{d.x, d.y, 0});
}
