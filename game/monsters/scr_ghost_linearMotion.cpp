/*
 * Blends an object's position from where it was enabled to the sleeping baby's current position,
 * then switches it off. Progress is a share of the path, not a distance, so a longer path is
 * covered at a higher speed in the same time.
 */
#include "game/monsters/scr_ghost_linearMotion.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"

void scr_ghost_linearMotion::describe(eng::TypeBuilder<scr_ghost_linearMotion>& b) {
  b.field("speed", &scr_ghost_linearMotion::speed);
}

void scr_ghost_linearMotion::onEnable() {
  playerObj = gameObject().engine().findWithTag(monsters::kTagSleepingBaby);
  currentPos = transform().position();
  ratio = 0;
}

void scr_ghost_linearMotion::onFrame() {
  ratio += eng::Time::delta() * (speed * scr_sceneManager::slowmoSettings / 100.f);
  if (playerObj) {
    const eng::Vec3 to = playerObj->transform().position();
    const float k = eng::clampf(ratio, 0, 1);
    transform().setPosition(currentPos + (to - currentPos) * k);
  }
  // Tested outside the target check, so the object also goes when no baby was found.
  if (ratio >= 1) gameObject().setActive(false);
}
