/*
 * Being caught raises pu_dreamBurst on the GameController's level stats, looked up in onStart;
 * without those stats the pickup still disappears, but charges nothing.
 */
#include "game/powerups/scr_pu_dreamBurst.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/level/scr_levelStats.h"

void scr_pu_dreamBurst::onStart() {
  if (eng::GameObject* gc = gameObject().engine().findWithTag("GameController"))
    scrLevelStats = gc->getComponent<scr_levelStats>();
}

void scr_pu_dreamBurst::onTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (scrLevelStats) scrLevelStats->pu_dreamBurst = true;
  gameObject().setActive(false);
}
