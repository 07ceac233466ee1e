/*
 * Looks up the level's stats by tag at start, then on contact with the \"Player\" adds one to the
 * remaining health and switches the pickup off, which happens even when no stats were found.
 */
#include "game/powerups/scr_pu_plusOne.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sleepingBaby_main.h"

void scr_pu_plusOne::onStart() {
  auto& engine = gameObject().engine();
  if (eng::GameObject* gc = engine.findWithTag("GameController"))
    scrLevelStats = gc->getComponent<scr_levelStats>();
  if (eng::GameObject* baby = engine.findWithTag("sleepingBaby"))
    scriptSleepingBaby = baby->getComponent<scr_sleepingBaby_main>();
}

void scr_pu_plusOne::onTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (scrLevelStats) scrLevelStats->remainingHealth += 1;
  gameObject().setActive(false);
}
