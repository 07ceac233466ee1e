/*
 * Gives each collider an increasing id and ties it to the current PhysicsWorld: enabling registers
 * it, disabling unregisters it and reports the ended contacts, and destruction first clears the
 * shared alive_ pointer that buffered contacts look at.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
uint64_t g_nextColliderId = 1;
}

Collider::Collider() : id_(g_nextColliderId++), alive_(std::make_shared<Collider*>(this)) {}

Collider::~Collider() {
  *alive_ = nullptr;
  // Normally unregistered by onDisable already; a destructor is no place for contact reports.
  if (world_)
    world_->removeCollider(*this, false);
  else if (auto* w = PhysicsWorld::current())
    w->forget(*this);
}

void Collider::onEnable() {
  // Without a current world nothing happens here; a world created later collects the enabled
  // colliders itself.
  if (auto* w = PhysicsWorld::current()) w->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this, true);
}

Rigidbody2D* Collider::attachedRigidbody() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody2D* rb : o->getComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool Collider::overlapPoint(Vec2 worldPoint) const {
  return world_ && world_->colliderContains(*this, worldPoint);
}

}  // namespace eng
