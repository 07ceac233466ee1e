/*
 * Fetches the current physics world, and throws when there is none to return.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

namespace eng {

PhysicsWorld& Physics::world() {
  if (auto* w = PhysicsWorld::current()) return *w;
  throw std::logic_error("no physics world: create an eng::PhysicsWorld and add it to the engine");
}

}  // namespace eng
