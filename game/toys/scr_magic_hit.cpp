/*
 * Turns a magic shot's contact with a room surface or a monster into an impact mark and, for a
 * monster, into damage scaled by the shot's type.
 */
#include "game/toys/scr_magic_hit.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/ShotReach.h"
#include "game/toys/SpecialGun.h"
#include "game/toys/scr_gunSuperHot.h"

void scr_magic_hit::describe(eng::TypeBuilder<scr_magic_hit>& b) {
  b.field("type", &scr_magic_hit::type).field("hitval", &scr_magic_hit::hitval);
}

void scr_magic_hit::onTriggerEnter(eng::Collider& other) {
  // A small shot switches itself off below, so a further contact reported for it stops here and
  // can't hurt a second monster.
  if (!isActiveAndEnabled()) return;
  eng::GameObject& o = other.gameObject();
  const bool target = monsters::answersShot(o);
  // Anything that neither answers shots nor carries the room tag is passed through, with no mark
  // left.
  if (!target && !o.compareTag(monsters::kTagRoom)) return;
  special_gun::spawn("bulletMark", transform().position(), transform().rotation());
  // The factor is applied here at the hit, so hitval must hold the plain damage for big shots too.
  if (target)
    monsters::hitByShot(o, type == kBig ? hitval * scr_gunSuperHot::kBigShotFactor : hitval,
                        monsters::Delivery::Bullet);
  if (type == kSmall) gameObject().setActive(false);
}
