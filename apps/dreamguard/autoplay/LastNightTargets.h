#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace dreamguard {

// Targets that come before "the monster nearest the child" on the later nights: the pusher
// bringing a box, a plane that still has passengers to drop, and the boss's head while it can be
// hurt and nothing else is about. `visible` says whether a world point is on screen. Null when
// none of them is due; `nearestToChild` is the distance of the nearest monster.
const eng::GameObject* urgentTarget(const eng::Engine& engine, eng::Vec2 child, float nearestToChild,
                                    const std::function<bool(eng::Vec2)>& visible);

}  // namespace dreamguard
