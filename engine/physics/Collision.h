#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody2D;

struct ContactPoint {
  Vec2 point;
  Vec2 normal;           // from the other collider towards the receiving one
  float separation = 0;  // negative while the shapes overlap
};

// What a solid contact tells each of the two sides; every field is seen from the receiver.
struct Collision {
  Collider* collider = nullptr;        // the other collider
  GameObject* gameObject = nullptr;    // the other collider's object
  Rigidbody2D* rigidbody = nullptr;    // the body the other collider is attached to, if any
  Collider* ownCollider = nullptr;     // the receiver's collider that touched
  std::vector<ContactPoint> contacts;  // empty on exit
  Vec2 normal;                         // from the other collider towards the receiving one
  Vec2 relativeVelocity;               // the receiver's body velocity minus the other's, as they
                                       // were before the step (the approach, not the rebound)
};

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

}  // namespace eng
