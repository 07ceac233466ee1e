/*
 * Forwards game-side queries and collision settings to whichever physics world is current at the
 * time of the call, so no world pointer is kept here. The forwarding calls go through world() and
 * throw without a world; hasWorld() tests for one without throwing.
 */
#pragma once
#include <optional>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Game-side access to the current physics world.
class Physics {
 public:
  // Throws std::logic_error when no PhysicsWorld exists.
  static PhysicsWorld& world();
  static bool hasWorld() { return PhysicsWorld::current() != nullptr; }

  static std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction,
                                           float maxDistance = PhysicsWorld::kLongRay) {
    return world().raycast(origin, direction, maxDistance);
  }
  static std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, const ColliderFilter& accept,
                                           float maxDistance = PhysicsWorld::kLongRay) {
    return world().raycast(origin, direction, accept, maxDistance);
  }
  // The empty filter passed on accepts every collider, so only the categories decide.
  static std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, CategoryMask meets,
                                           float maxDistance = PhysicsWorld::kLongRay) {
    return world().raycast(origin, direction, meets, {}, maxDistance);
  }
  static Collider* overlapPoint(Vec2 point, const ColliderFilter& accept = {}) {
    return world().overlapPoint(point, accept);
  }
  static void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true) {
    world().ignoreCollision(a, b, ignore);
  }
};

}  // namespace eng
