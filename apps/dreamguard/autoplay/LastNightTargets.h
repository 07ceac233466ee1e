#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace dreamguard {

struct UrgentTarget {
  const eng::GameObject* target = nullptr;
  eng::Vec2 point;  // where to aim: on the boss, a spot its hands do not cover
};

// Targets that come before "the monster nearest the child" on the later nights: the pusher
// bringing a box, a plane that still has passengers to drop, and the boss's head while it can be
// hurt, nothing is close to the child and at most one other monster is on screen. `muzzle` is
// where shots leave the gun; `visible` says whether a world point is on screen; `nearestToChild`
// is the distance of the nearest monster; `ghosts` are this frame's monsters (tag "ghost"). No
// target when none of them is due.
UrgentTarget urgentTarget(const eng::Engine& engine, const std::vector<eng::GameObject*>& ghosts,
                          eng::Vec2 child, eng::Vec2 muzzle, float nearestToChild,
                          const std::function<bool(eng::Vec2)>& visible);

}  // namespace dreamguard
