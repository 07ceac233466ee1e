#include "game/monsters/scr_ghostWithShield_main.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterContract.h"

void scr_ghostWithShield_main::describe(eng::TypeBuilder<scr_ghostWithShield_main>& b) {
  using S = scr_ghostWithShield_main;
  b.field("health", &S::health)
      .field("maxSize", &S::maxSize)
      .field("minSize", &S::minSize)
      .field("tempHealth", &S::tempHealth)
      .op("HitByRay", &S::HitByRay)
      .op("HitByBullet", &S::HitByBullet)
      .op("Vanish", &S::Vanish);
}

void scr_ghostWithShield_main::onEnable() {
  tempHealth = health;
  currentScale = maxSize;
  flipScale = monsters::faceAwayFromChildSide(gameObject(), maxSize, &playerObj);
}

// tempHealth may fall below zero here; the <= 0 test in onFrame covers that.
void scr_ghostWithShield_main::hit(float hitVal) {
  tempHealth -= hitVal;
  currentScale = monsters::shrinkByHealth(transform(), tempHealth, health, minSize, maxSize, flipScale);
}

void scr_ghostWithShield_main::HitByRay(float hitVal) { hit(hitVal); }
void scr_ghostWithShield_main::HitByBullet(float hitVal) { hit(hitVal); }
void scr_ghostWithShield_main::Vanish() { gameObject().setActive(false); }

void scr_ghostWithShield_main::onFrame() {
  if (tempHealth <= 0) Vanish();
}

void scr_ghostWithShield_main::onTriggerEnter(eng::Collider& other) {
  if (isActiveAndEnabled() && other.gameObject().tag() == monsters::kTagSleepingBaby)
    gameObject().setActive(false);
}
