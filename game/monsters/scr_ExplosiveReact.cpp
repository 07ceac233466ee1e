/*
 * Turns the touch of an explosion ring into a push and damage for the object that carries this
 * component: onTriggerEnter asks the ring for its blast at the object's position, moves the object
 * and passes the damage to monsters::hurt.
 */
#include "game/monsters/scr_ExplosiveReact.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_explosionRadius.h"

void scr_ExplosiveReact::describe(eng::TypeBuilder<scr_ExplosiveReact>& b) {
  b.field("explosionPower", &scr_ExplosiveReact::explosionPower)
      .field("hitVal", &scr_ExplosiveReact::hitVal)
      .field("direction", &scr_ExplosiveReact::direction)
      .field("pushed", &scr_ExplosiveReact::pushed);
}

void scr_ExplosiveReact::onEnable() {
  // The last life's blast is over.
  explosionPower = 0;
  hitVal = 0;
  direction = {};
}

void scr_ExplosiveReact::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled() || !other.gameObject().compareTag(monsters::kTagExplosionRadius)) return;
  auto* ring = other.gameObject().getComponent<scr_explosionRadius>();
  if (!ring || !ring->isActiveAndEnabled()) return;
  explosionPower = ring->explosionPower;
  // Worked out before the push, so the distance and damage belong to where the monster stood when
  // the ring met it, not to where it lands.
  const scr_explosionRadius::Blast blast = ring->blastAt(transform().position());
  direction = blast.away * blast.distance;
  hitVal = blast.damage;
  if (pushed) transform().setPosition(transform().position() + eng::Vec3(blast.away * blast.push));
  ring->spend();
  monsters::hurt(gameObject(), blast.damage, monsters::Delivery::Bullet);
}
