/*
 * Steers an object each physics step towards a point offsetTargetPos above the tagged sleeping
 * baby. The approach goes through the rigid body's velocity, while the optional sway is written
 * straight into the position. Slow motion scales both amounts, but the sway clock t runs at its
 * normal rate.
 */
#include "game/monsters/scr_ghost_linearForce.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"

void scr_ghost_linearForce::describe(eng::TypeBuilder<scr_ghost_linearForce>& b) {
  b.field("speed", &scr_ghost_linearForce::speed)
      .field("swaySpeed", &scr_ghost_linearForce::swaySpeed)
      .field("forceMagnitude", &scr_ghost_linearForce::forceMagnitude)
      .field("offsetTargetPos", &scr_ghost_linearForce::offsetTargetPos);
}

void scr_ghost_linearForce::onEnable() {
  playerObj = gameObject().engine().findWithTag(monsters::kTagSleepingBaby);
  rb = gameObject().getComponent<eng::Rigidbody2D>();
  t = 0;
}

void scr_ghost_linearForce::onPhysicsStep() {
  const float step = eng::Time::fixedStep();
  t += step;
  if (!playerObj) return;
  const eng::Vec2 aim = playerObj->transform().position().xy() + eng::Vec2{0, offsetTargetPos};
  const eng::Vec2 own = transform().position().xy();
  direction = aim - own;
  const float d = direction.length();
  // With slowmo 1, speed 100 and a step of 0.02 the velocity comes to 2 in length.
  const float slowmo = scr_sceneManager::slowmoSettings;
  // Speeds were tuned against the fixed step, hence the step factor in a velocity.
  if (rb) rb->setVelocity(direction.normalized() * (slowmo * speed * step));
  if (swaySpeed != 0) {
    // The sine is moved from -1..1 to 0..1 to serve as a blend factor, so at d = 4 and
    // forceMagnitude 0.01 each step adds between -0.04 and 0.04 to y.
    const float phase = (std::sin(t * 57.29578f * step * swaySpeed) + 1.f) / 2.f;
    const float offset = eng::lerpf(-d * forceMagnitude, d * forceMagnitude, phase);
    eng::Vec3 p = transform().position();
    p.y += offset * slowmo;
    transform().setPosition(p);
  }
}
