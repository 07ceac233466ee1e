#include "game/monsters/ShotReach.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/monsters/scr_ghost_spider_move.h"
#include "game/toys/scr_gunFire.h"

namespace monsters {

namespace {
const eng::GameObject* firstHit(eng::Vec2 muzzle, eng::Vec2 at) {
  const eng::Vec2 d = at - muzzle;
  if (!eng::Physics::hasWorld() || d.length() < 1e-3f) return nullptr;
  auto hit = eng::Physics::raycast(muzzle, d.normalized(), scr_gunFire::shotMask());
  return hit ? hit->gameObject : nullptr;
}
}  // namespace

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
