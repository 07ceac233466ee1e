#pragma once
// Where a shot from the gun meets a monster first, for whoever aims on the player's behalf.
#include <optional>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace monsters {

// The monster's body when a shot from `muzzle` reaches it first; for a hanging spider whose body
// is covered, a point on its thread that a shot reaches; for the boss's head behind a hand, another
// spot of the head; none when all are covered.
std::optional<eng::Vec2> shotPoint(const eng::GameObject& monster, eng::Vec2 muzzle);

}  // namespace monsters
