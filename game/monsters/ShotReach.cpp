#include "game/monsters/ShotReach.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_ghost_spider_move.h"

namespace monsters {

namespace {
constexpr std::array<std::string_view, 6> kShotTakers = {"ghost",         "powerup",      "ghost_shield",
                                                         "spider_thread", "ghostBubbles", "bigBossWeakPoint"};
constexpr std::string_view kBossShield = "bigBossShield";

const eng::GameObject* firstHit(eng::Vec2 muzzle, eng::Vec2 at) {
  const eng::Vec2 d = at - muzzle;
  if (!eng::Physics::hasWorld() || d.length() < 1e-3f) return nullptr;
  auto hit = eng::Physics::raycast(muzzle, d.normalized(), shotMask());
  return hit ? hit->gameObject : nullptr;
}
}  // namespace

const eng::CategoryMask& shotMask() {
  // A shot ends only on what it can hit: tracers, zones and the pickup catcher (which follows
  // the finger onto the very target) let it through.
  static const eng::CategoryMask hits =
      eng::CollisionCategories::mask({"monster", "pickup", "room", "default"});
  return hits;
}

bool takesShots(const eng::GameObject& o) {
  for (std::string_view tag : kShotTakers)
    if (o.compareTag(tag)) return true;
  return false;
}

bool shieldsShots(const eng::GameObject& o) { return o.compareTag(kBossShield); }

bool answersShot(const eng::GameObject& o) { return takesShots(o) || shieldsShots(o); }

void hurt(eng::GameObject& o, float damage, Delivery how) {
  if (how == Delivery::Bullet)
    if (eng::Component* receiver = bulletReceiver(o)) {
      receiver->type()->op("HitByBullet")->call(*receiver, eng::Value{damage});
      return;
    }
  o.sendMessage("HitByRay", eng::Value{damage});
}

bool hitByShot(eng::GameObject& o, float damage, Delivery how) {
  if (takesShots(o))
    hurt(o, damage, how);
  else if (shieldsShots(o))
    o.sendMessage("HitTheShield");
  else
    return false;
  return true;
}

std::optional<eng::Vec2> shotPoint(const eng::GameObject& monster, eng::Vec2 muzzle) {
  const eng::Vec2 body = monster.transform().position().xy();
  if (firstHit(muzzle, body) == &monster) return body;
  if (monster.compareTag("bigBossWeakPoint")) {
    // The boss's hands cover its head from some sides: another spot of the head may be clear.
    const float r = 0.6f * std::fabs(monster.transform().lossyScale().y);
    for (eng::Vec2 off : {eng::Vec2{0, r}, {-r, 0.5f * r}, {r, 0.5f * r}, {-r, -0.3f * r}, {r, -0.3f * r}})
      if (firstHit(muzzle, body + off) == &monster) return body + off;
    return std::nullopt;
  }
  auto* move = monster.getComponent<scr_ghost_spider_move>();
  if (!move || !move->thread || !move->thread->activeInHierarchy()) return std::nullopt;
  // Up the thread from just above the body: the lowest clear point cuts it soonest.
  for (float up : {0.8f, 1.6f, 2.4f, 3.2f}) {
    const eng::Vec2 onThread = body + monster.transform().up() * up;
    if (firstHit(muzzle, onThread) == move->thread) return onThread;
  }
  return std::nullopt;
}

}  // namespace monsters
