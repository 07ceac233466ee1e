#pragma once

namespace eng {

// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D and PolygonCollider2D with their
// fields. Calling it again does nothing.
void registerPhysicsTypes();

}  // namespace eng
