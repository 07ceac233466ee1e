#include "autoplay/LastNightTargets.h"

#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace dreamguard {
namespace {

constexpr float kBoxDanger = 4.5f;   // a box this close to the child: stop its pushers first
constexpr float kCalm = 2.5f;        // nothing nearer the child than this: time for a plane

bool hasPassengersLeft(const eng::GameObject& plane) {
  eng::Component* move = plane.componentNamed("scr_planeMove");
  const int* dropped = eng::fieldByName<int>(move, "spawnedCounting");
  const float* count = eng::fieldByName<float>(move, "spawnCount");
  return dropped && count && static_cast<float>(*dropped) < *count;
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

const eng::GameObject* hurtableBoss(const eng::Engine& engine, const std::function<bool(eng::Vec2)>& visible) {
  eng::GameObject* head = engine.findWithTag("bigBossWeakPoint");
  if (!head) return nullptr;
  eng::Component* boss = head->componentNamed("scr_BigBoss_main");
  const bool* safe = eng::fieldByName<bool>(boss, "bossSafe");
  const int* stage = eng::fieldByName<int>(boss, "bossStage");
  if (!safe || *safe || !stage || *stage > 7) return nullptr;
  return visible(head->transform().position().xy()) ? head : nullptr;
}

}  // namespace

const eng::GameObject* urgentTarget(const eng::Engine& engine, eng::Vec2 child, float nearestToChild,
                                    const std::function<bool(eng::Vec2)>& visible) {
  const std::vector<eng::GameObject*> ghosts = engine.findAllWithTag("ghost");
  if (const eng::GameObject* p = pusherOfBox(engine, child, nearestToChild, ghosts, visible)) return p;
  if (nearestToChild < kCalm) return nullptr;
  for (eng::GameObject* g : ghosts)
    if (hasPassengersLeft(*g) && visible(g->transform().position().xy())) return g;
  if (ghosts.empty()) return hurtableBoss(engine, visible);
  return nullptr;
}

}  // namespace dreamguard
