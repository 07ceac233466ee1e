/*
 * Picks the tracer's sprite for the selected hero, moves it each physics step and switches it off
 * when its time is up.
 */
#include "game/toys/scr_moveBullet.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"

void scr_moveBullet::describe(eng::TypeBuilder<scr_moveBullet>& b) {
  b.field("bulletSpeed", &scr_moveBullet::bulletSpeed)
      .field("sec", &scr_moveBullet::sec)
      .field("bullet", &scr_moveBullet::bullet)
      .field("spriteContainer", &scr_moveBullet::spriteContainer);
}

void scr_moveBullet::onStart() {
  const int hero = eng::Saves::store().loadInt(keys::selectedHero);
  eng::GameObject* holder = spriteContainer ? spriteContainer : &gameObject();
  auto* r = holder->getComponent<eng::SpriteRenderer>();
  // An index outside the list or a null entry keeps the sprite the renderer already has.
  if (r && hero >= 0 && hero < static_cast<int>(bullet.size()) && bullet[static_cast<size_t>(hero)])
    r->sprite = bullet[static_cast<size_t>(hero)];
}

// Each trip out of the pool restarts the life; deactivation stops the routine.
void scr_moveBullet::onEnable() { startRoutine(expire()); }

eng::Routine scr_moveBullet::expire() {
  co_await eng::wait(sec);
  // Deactivated rather than destroyed, so the object can be used again.
  gameObject().setActive(false);
}

void scr_moveBullet::onPhysicsStep() {
  eng::Transform& tr = transform();
  // Speed times step length gives the distance: 10 units per second at a step of 0.02 s moves it
  // 0.2.
  const eng::Vec2 step = tr.right() * (bulletSpeed * eng::Time::fixedStep());
  tr.setPosition(tr.position() + eng::Vec3(step));
}
