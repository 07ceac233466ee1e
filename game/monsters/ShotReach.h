#pragma once
// What a shot can hurt and how it is hurt, the same for every gun; and where a shot from the gun
// meets a monster first, for whoever aims on the player's behalf.
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/CollisionCategories.h"

namespace eng {
class GameObject;
}

namespace monsters {

// The collision categories a shot stops on.
const eng::CategoryMask& shotMask();

// Monsters, shield pieces, spider threads, bubbles, pickups and the boss's weak point: what a shot
// damages.
bool takesShots(const eng::GameObject& o);
// The boss's hand shield: it stops a shot and only flashes.
bool shieldsShots(const eng::GameObject& o);
// Either of the two: a shot that meets it ends there (or, for shots that fly on, marks it).
bool answersShot(const eng::GameObject& o);

// How a hit arrives: a ray is the "HitByRay" message; a projectile or a blast calls the object's
// own HitByBullet, or sends "HitByRay" where it has none (the boss, threads, pickups).
enum class Delivery { Ray, Bullet };
void hurt(eng::GameObject& o, float damage, Delivery how);
// A shot meeting `o`: what takes shots is hurt, a shield is sent "HitTheShield". False when the
// shot means nothing to it.
bool hitByShot(eng::GameObject& o, float damage, Delivery how);

// The monster's body when a shot from `muzzle` reaches it first; for a hanging spider whose body
// is covered, a point on its thread that a shot reaches; for the boss's head behind a hand, another
// spot of the head; none when all are covered.
std::optional<eng::Vec2> shotPoint(const eng::GameObject& monster, eng::Vec2 muzzle);

}  // namespace monsters
