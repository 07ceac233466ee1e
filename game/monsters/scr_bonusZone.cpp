/*
 * Lights the indicator while a ghost touches the zone, and puts it out when one leaves or the
 * timer runs out.
 */
#include "game/monsters/scr_bonusZone.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterContract.h"

void scr_bonusZone::describe(eng::TypeBuilder<scr_bonusZone>& b) {
  b.field("indicator", &scr_bonusZone::indicator).field("t", &scr_bonusZone::t);
}

void scr_bonusZone::onStart() {
  if (indicator) indicator->setActive(false);
}

void scr_bonusZone::onFrame() {
  // The clock counts lit time only. After the timer has put the light out, a ghost still inside
  // lights it again through onTriggerStay.
  if (!indicator || !indicator->activeSelf()) return;
  t += eng::Time::delta();
  if (t > 1.5f) {
    t = 0;
    indicator->setActive(false);
  }
}

void scr_bonusZone::onTriggerStay(eng::Collider& other) {
  if (indicator && other.gameObject().tag() == monsters::kTagGhost) indicator->setActive(true);
}

void scr_bonusZone::onTriggerExit(eng::Collider& other) {
  if (indicator && other.gameObject().tag() == monsters::kTagGhost) indicator->setActive(false);
}
