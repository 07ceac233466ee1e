/*
 * Works out what an explosion does at a given point and ends the bomb when its time is up. blastAt
 * changes nothing, so whoever reacts to the ring has to call spend as well.
 */
#include "game/monsters/scr_explosionRadius.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// Closer than this a monster gets the blast of this distance, not an unbounded one; on the very
// centre it is thrown upwards.
constexpr float kNearest = 0.25f;
}  // namespace

void scr_explosionRadius::describe(eng::TypeBuilder<scr_explosionRadius>& b) {
  b.field("explosionPower", &scr_explosionRadius::explosionPower)
      .field("minHitVal", &scr_explosionRadius::minHitVal)
      .field("t", &scr_explosionRadius::t)
      .field("lifeTime", &scr_explosionRadius::lifeTime);
}

scr_explosionRadius::Blast scr_explosionRadius::blastAt(eng::Vec3 target) const {
  Blast b;
  const eng::Vec2 d = target.xy() - transform().position().xy();
  b.distance = d.length();
  const float r = std::max(b.distance, kNearest);
  b.away = b.distance > 1e-6f ? d.normalized() : eng::Vec2{0, 1};
  // With power 2, minHitVal 3 and damageFactor 1, a distance of 0.5 gives push 4 and damage 12.
  b.push = explosionPower / r;
  b.damage = minHitVal * explosionPower / r * damageFactor;
  return b;
}

void scr_explosionRadius::spend() {
  eng::Transform* bomb = transform().parent();
  // A ring without a parent spends itself instead.
  eng::GameObject& target = bomb ? bomb->gameObject() : gameObject();
  target.transform().setParent(nullptr);
  target.setActive(false);
}

void scr_explosionRadius::onEnable() { t = 0; }

void scr_explosionRadius::onFrame() {
  t += eng::Time::delta();
  if (t > lifeTime) spend();
}
