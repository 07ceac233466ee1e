/*
 * Takes a box from being switched on to being switched off again: onEnable restarts the fuse,
 * onFrame speeds it up and ends it, and contacts of both kinds go through touched(). The box is
 * only deactivated here, so whatever belongs to one life must be reset in onEnable.
 */
#include "game/monsters/scr_BombExplosion.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_objectPooler.h"

namespace {
constexpr const char* kShieldPiece = "shield_dot";
}

void scr_BombExplosion::describe(eng::TypeBuilder<scr_BombExplosion>& b) {
  b.field("timeToExplode", &scr_BombExplosion::timeToExplode)
      .field("t", &scr_BombExplosion::t)
      .field("speedval", &scr_BombExplosion::speedval);
}

void scr_BombExplosion::onCreate() { bombAnim = gameObject().getComponentInChildren<eng::Animator>(true); }

void scr_BombExplosion::onEnable() {
  t = 0;
  speedval = 1;
  if (bombAnim) bombAnim->setFloat("speed", 1);
}

void scr_BombExplosion::blowUp() {
  gameObject().setActive(false);
  scr_objectPooler::Spawn(monsters::kPoolBigPuff, transform().position(), transform().rotation());
}

void scr_BombExplosion::onFrame() {
  t += eng::Time::delta();
  // Only the animation speeds up, not the countdown: with 30 seconds to go off, t = 15 gives 1 + 5
  // * 0.5 = 3.5. A timeToExplode of 0 skips the division and blows up on the first frame.
  speedval = eng::lerpf(1, kFuseTopSpeed, timeToExplode > 0 ? eng::clampf(t / timeToExplode, 0, 1) : 1);
  if (bombAnim) bombAnim->setFloat("speed", speedval);
  if (t >= timeToExplode) {
    blowUp();
    return;
  }
  if (monsters::runOver()) gameObject().setActive(false);
}

void scr_BombExplosion::touched(eng::Collider& other) {
  // The box can meet several things in one step; once the first has switched it off, the others
  // must not spawn a second puff.
  if (!isActiveAndEnabled()) return;
  eng::GameObject& o = other.gameObject();
  if (o.compareTag(monsters::kTagSleepingBaby) || o.compareTag(monsters::kTagUnderBed)) {
    blowUp();
  } else if (o.compareTag(monsters::kTagGhostShield) && o.name().find(kShieldPiece) != std::string::npos) {
    // Shield pieces lying about never stop a box.
    for (eng::Collider* own : gameObject().getComponents<eng::Collider>())
      eng::Physics::ignoreCollision(*own, other);
  } else if (o.compareTag(monsters::kTagBoundingBox)) {
    gameObject().setActive(false);
  }
}

void scr_BombExplosion::onTriggerEnter(eng::Collider& other) { touched(other); }

void scr_BombExplosion::onCollisionEnter(eng::Collision& c) {
  if (c.collider) touched(*c.collider);
}
