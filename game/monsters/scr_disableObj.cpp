/*
 * Gives an object a two-second life: enabling it restarts the clock and picks a random tilt and
 * drift, then each frame moves it until time is up.
 */
#include "game/monsters/scr_disableObj.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void scr_disableObj::describe(eng::TypeBuilder<scr_disableObj>& b) {
  b.field("t", &scr_disableObj::t)
      .field("factor", &scr_disableObj::factor)
      .field("dontFloat", &scr_disableObj::dontFloat)
      .op("disableNow", &scr_disableObj::disableNow);
}

void scr_disableObj::disableNow() { gameObject().setActive(false); }

void scr_disableObj::onStart() { factor = 1; }

void scr_disableObj::onEnable() {
  t = 0;
  // Signed units per second: at -1.5 the piece drifts 3 units to the left in two seconds.
  factor = eng::Random::range(-2.f, 2.f);
  transform().setRotation(eng::Random::range(0.f, 90.f));
}

void scr_disableObj::onFrame() {
  const float dt = eng::Time::delta();
  t += dt;
  if (!dontFloat) {
    eng::Vec3 p = transform().position();
    p.x += factor * dt;
    p.y += 1.2f * dt;
    transform().setPosition(p);
  }
  if (t > 2) {
    t = 0;
    gameObject().setActive(false);
  }
}
