/*
 * Enters the physics components in the global type table, each under a string spelled like its
 * class; renaming a class does not change that string.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/core/ComponentType.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void registerPhysicsTypes() {
  auto& types = ComponentTypes::global();
  types.add<Rigidbody2D>("Rigidbody2D");
  types.add<BoxCollider2D>("BoxCollider2D");
  types.add<CircleCollider2D>("CircleCollider2D");
  types.add<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace eng
