/*
 * Plays a dead monster's remains: each enable after the first restarts the clock, restores full
 * opacity and spawns a puff, then onFrame drifts, fades and finally switches the object off. The
 * tint is kept in col, and only its alpha changes.
 */
#include "game/monsters/scr_deadBodies.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_objectPooler.h"

void scr_deadBodies::describe(eng::TypeBuilder<scr_deadBodies>& b) {
  b.field("t", &scr_deadBodies::t)
      .field("col", &scr_deadBodies::col)
      .field("dontFloat", &scr_deadBodies::dontFloat)
      .field("blowUp", &scr_deadBodies::blowUp)
      .field("puffRange", &scr_deadBodies::puffRange)
      .field("positionOffset", &scr_deadBodies::positionOffset)
      .field("positionOffsetValue", &scr_deadBodies::positionOffsetValue);
}

void scr_deadBodies::onCreate() {
  sr_ = gameObject().getComponentInChildren<eng::SpriteRenderer>(true);
  if (sr_) col = sr_->color;
}

void scr_deadBodies::onStart() {
  if (sr_) col = sr_->color;
}

void scr_deadBodies::applyAlpha(float a) {
  col.a = a;
  if (sr_) sr_->color = col;
}

void scr_deadBodies::onEnable() {
  // The pool's set-up pass is not a death.
  if (!initialLoadingDone) {
    initialLoadingDone = true;
    return;
  }
  t = 0;
  applyAlpha(1);
  eng::GameObject* puff = monsters::spawnPuff(transform().position(), transform().rotation(),
                                              transform().localScale(), puffRange);
  if (!puff) return;
  // The offset is subtracted: a value of (0, 1, 0) puts the puff one unit lower.
  if (positionOffset) puff->transform().setPosition(puff->transform().position() - positionOffsetValue);
}

void scr_deadBodies::onFrame() {
  const float dt = eng::Time::delta();
  t += dt;
  eng::Vec3 s = transform().localScale();
  if (!dontFloat) {
    eng::Vec3 p = transform().position();
    p.x += (s.x < 0 ? -0.7f : 0.7f) * dt;
    p.y += 1.2f * dt;
    transform().setPosition(p);
  }
  // With t back at 0, the lines below still run and leave the picture opaque for its next use.
  if (t > 2) {
    t = 0;
    gameObject().setActive(false);
  }
  // Opaque for the first second, then fading: 0.5 at t = 1.5 and 0 at t = 2.
  col.a = eng::lerpf(1, 0, eng::clampf(t - 1, 0, 1));
  if (blowUp) {
    // Keeps the facing of the monster it came from.
    const float k = eng::lerpf(0.7f, 1.f, eng::clampf(3 * t, 0, 1));
    transform().setLocalScale({s.x < 0 ? -k : k, k, s.z});
  }
  if (sr_) sr_->color = col;
}
