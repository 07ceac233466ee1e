#include "autoplay/LastNightTargets.h"

#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/monsters/ShotReach.h"

namespace dreamguard {
namespace {

constexpr float kBoxDanger = 4.5f;  // a box this close to the child: stop its pushers first
constexpr float kCalm = 2.5f;       // nothing nearer the child than this: time for a plane
// Time for the boss: nothing nearer the child than this, and at most this many other monsters
// on screen. With less room, minions that arrive together while the toy fires at the head are
// what wakes the child on the last night.
constexpr float kBossCalm = 8.0f;
constexpr size_t kBossCrowd = 1;

// A plane in flight that still has passengers to drop on this pass.
bool hasPassengersLeft(const eng::GameObject& plane) {
  eng::Component* move = plane.componentNamed("scr_planeMove");
  const int* dropped = eng::fieldByName<int>(move, "spawnedCounting");
  const float* count = eng::fieldByName<float>(move, "spawnCount");
  const bool* flying = eng::fieldByName<bool>(move, "canMove");
  return dropped && count && flying && *flying && static_cast<float>(*dropped) < *count;
}

bool isPusher(const eng::GameObject& g) {
  return g.componentNamed("scr_bombPusher_main") || g.componentNamed("scr_ghostBoxPusher_main");
}

// The pusher nearest a box that is closing in on the child, when the box is nearer her than any
// monster: a box that arrives ends the night, a monster costs one sleep.
const eng::GameObject* pusherOfBox(const eng::Engine& engine, eng::Vec2 child, float nearestToChild,
                                   const std::vector<eng::GameObject*>& ghosts,
                                   const std::function<bool(eng::Vec2)>& visible) {
  const eng::GameObject* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (eng::GameObject* box : engine.findAllWithTag("scary_box")) {
    const eng::Vec2 b = box->transform().position().xy();
    const float toChild = eng::Vec2::distance(b, child);
    if (toChild > kBoxDanger || toChild > nearestToChild + 1) continue;
    for (eng::GameObject* g : ghosts) {
      const eng::Vec2 p = g->transform().position().xy();
      const float d = eng::Vec2::distance(p, b);
      if (isPusher(*g) && visible(p) && d < bestD) bestD = d, best = g;
    }
  }
  return best;
}

// The head while it can be hurt, at a spot a shot from the gun reaches (its hands stop shots);
// its centre when every spot is covered: then the hand is the way.
UrgentTarget hurtableBoss(const eng::Engine& engine, eng::Vec2 muzzle,
                          const std::function<bool(eng::Vec2)>& visible) {
  eng::GameObject* head = engine.findWithTag("bigBossWeakPoint");
  if (!head) return {};
  eng::Component* boss = head->componentNamed("scr_BigBoss_main");
  const bool* safe = eng::fieldByName<bool>(boss, "bossSafe");
  const int* stage = eng::fieldByName<int>(boss, "bossStage");
  if (!safe || *safe || !stage || *stage > 7) return {};
  const eng::Vec2 point = monsters::shotPoint(*head, muzzle).value_or(head->transform().position().xy());
  return visible(point) ? UrgentTarget{head, point} : UrgentTarget{};
}

}  // namespace

UrgentTarget urgentTarget(const eng::Engine& engine, const std::vector<eng::GameObject*>& ghosts,
                          eng::Vec2 child, eng::Vec2 muzzle, float nearestToChild,
                          const std::function<bool(eng::Vec2)>& visible) {
  // Only what a shot can reach now; a covered one waits its turn.
  auto at = [&](const eng::GameObject* g) {
    const auto point = monsters::shotPoint(*g, muzzle);
    return point ? UrgentTarget{g, *point} : UrgentTarget{};
  };
  if (const eng::GameObject* p = pusherOfBox(engine, child, nearestToChild, ghosts, visible))
    if (UrgentTarget u = at(p); u.target) return u;
  if (nearestToChild < kCalm) return {};
  for (eng::GameObject* g : ghosts)
    if (hasPassengersLeft(*g) && visible(g->transform().position().xy()))
      if (UrgentTarget u = at(g); u.target) return u;
  if (nearestToChild < kBossCalm) return {};
  size_t shown = 0;
  for (eng::GameObject* g : ghosts) shown += visible(g->transform().position().xy()) ? 1 : 0;
  return shown <= kBossCrowd ? hurtableBoss(engine, muzzle, visible) : UrgentTarget{};
}

}  // namespace dreamguard
