/*
 * Turns a trigger contact of the flying boomerang with a wall or a shootable object into an impact
 * mark, a turn-back flag on the scr_moveBullet2 beside it and, for the shootable object, damage;
 * other contacts are ignored.
 */
#include "game/toys/scr_boomerangHit.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/ShotReach.h"
#include "game/toys/SpecialGun.h"
#include "game/toys/scr_moveBullet2.h"

void scr_boomerangHit::describe(eng::TypeBuilder<scr_boomerangHit>& b) {
  b.field("hitVal", &scr_boomerangHit::hitVal);
}

void scr_boomerangHit::onCreate() { flight_ = gameObject().getComponent<scr_moveBullet2>(); }

void scr_boomerangHit::onEnable() { hitsomething = false; }
void scr_boomerangHit::onDisable() { hitsomething = false; }

void scr_boomerangHit::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled()) return;
  eng::GameObject& o = other.gameObject();
  const bool target = monsters::answersShot(o);
  if (!target && !o.compareTag(monsters::kTagRoom)) return;
  special_gun::spawn("bulletMark", transform().position(), transform().rotation());
  hitsomething = true;
  // Set again on later contacts too. Without a scr_moveBullet2 on this object the mark and the
  // damage still happen.
  if (flight_) flight_->hitSomething = true;
  if (target) monsters::hitByShot(o, hitVal, monsters::Delivery::Bullet);
}
