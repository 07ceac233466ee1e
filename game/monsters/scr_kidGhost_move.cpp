/*
 * Blends a random scatter into a steady chase, with `t` clamped to 0..1 as the blend weight. Each
 * enabling draws new values and turns the collider off again.
 */
#include "game/monsters/scr_kidGhost_move.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"

void scr_kidGhost_move::describe(eng::TypeBuilder<scr_kidGhost_move>& b) {
  b.field("speed", &scr_kidGhost_move::speed);
}

void scr_kidGhost_move::onEnable() {
  playerObj = gameObject().engine().findWithTag(monsters::kTagSleepingBaby);
  rb = gameObject().getComponent<eng::Rigidbody2D>();
  // The random start staggers the ghosts: the collider returns after roughly 0.75 to 1.25 seconds
  // of physics time.
  t = eng::Random::range(-0.25f, 0.25f);
  rf = eng::Random::range(-2.f, 2.f);
  rf2 = eng::Random::range(-2.f, 2.f);
  cd2d = gameObject().getComponent<eng::CircleCollider2D>();
  if (cd2d) cd2d->setEnabled(false);
}

void scr_kidGhost_move::onPhysicsStep() {
  const float k = eng::clampf(t, 0, 1);
  const float r = eng::Random::range(-10.f, 2.f);
  // A negative `r` drives the ghost away from the child. With `speed` 3 and `r` -10 it starts at
  // -30, is at -13.5 halfway, and ends at 3.
  tempSpeed = eng::lerpf(r * speed, speed, k);
  tempForce = eng::lerpf(rf, 0, k);
  tempForce2 = eng::lerpf(rf2, 0, k);
  if (t > 1 && cd2d && !cd2d->enabled()) cd2d->setEnabled(true);
  t += eng::Time::fixedStep();
  if (!playerObj || !rb) return;
  direction = playerObj->transform().position().xy() - transform().position().xy();
  rb->setVelocity(direction.normalized() * (scr_sceneManager::slowmoSettings * tempSpeed));
  rb->addForce(eng::Vec2{tempForce2, tempForce} * 100.f);
}
