#include "game/monsters/scr_ghostBoxPusher_main.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/monsters/MonsterContract.h"

void scr_ghostBoxPusher_main::describe(eng::TypeBuilder<scr_ghostBoxPusher_main>& b) {
  b.field("health", &scr_ghostBoxPusher_main::health)
      .field("tempHealth", &scr_ghostBoxPusher_main::tempHealth)
      .field("isItUncovered", &scr_ghostBoxPusher_main::isItUncovered)
      .op("HitByRay", &scr_ghostBoxPusher_main::HitByRay)
      .op("HitByBullet", &scr_ghostBoxPusher_main::HitByBullet)
      .op("Vanish", &scr_ghostBoxPusher_main::Vanish);
}

void scr_ghostBoxPusher_main::onEnable() {
  isItUncovered = false;
  tempHealth = health;
}

void scr_ghostBoxPusher_main::HitByRay(float hitVal) { tempHealth -= hitVal; }
void scr_ghostBoxPusher_main::HitByBullet(float hitVal) { tempHealth -= hitVal; }
void scr_ghostBoxPusher_main::Vanish() { gameObject().setActive(false); }

void scr_ghostBoxPusher_main::onFrame() {
  if (tempHealth <= 0) {
    Vanish();
    return;
  }
  // The 0.1 margin leaves values just over the cap alone: 5.05 stays, 5.2 becomes 5. The test runs
  // each frame, so health raised later is cut again.
  if (isItUncovered && tempHealth > kPushingCap + 0.1f) tempHealth = kPushingCap;
}

void scr_ghostBoxPusher_main::onCollisionEnter(eng::Collision& c) {
  if (isActiveAndEnabled() && c.gameObject && c.gameObject->compareTag(monsters::kTagScaryBox))
    isItUncovered = true;
}

void scr_ghostBoxPusher_main::onTriggerEnter(eng::Collider& other) {
  if (isActiveAndEnabled() && other.gameObject().compareTag(monsters::kTagSleepingBaby))
    gameObject().setActive(false);
}
