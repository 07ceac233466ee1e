#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

// The outline of a collider in its object's local space, before the transform is applied.
struct ColliderShape {
  enum class Kind { Box, Circle, Polygon };
  Kind kind = Kind::Box;
  Vec2 offset;
  Vec2 size;                 // box
  float radius = 0;          // circle
  std::vector<Vec2> points;  // polygon, any winding
  bool operator==(const ColliderShape&) const = default;
};

// Base of the 2D colliders. A collider attaches to the nearest enabled Rigidbody2D on its object
// or an ancestor; without one its object gets a static body. The transform's world scale
// (negative scales included) shapes it, and it follows transform changes at the next step or
// query. A trigger reports onTrigger* contacts and pushes nothing; a solid one reports
// onCollision* contacts.
//
// `category` names what the collider is and `mask` the categories it meets (none named: all);
// a pair touches only when each side's mask holds the other's category, so a pair nobody
// listens to is never made. Both are read when the collider's fixtures are built (at the first
// step or query after enabling, and when its shape changes).
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  Vec2 offset;
  float density = 1;
  float friction = 0.4f;
  float bounciness = 0;
  std::string category;           // empty: "default"
  std::vector<std::string> mask;  // empty: every category

  virtual ColliderShape shape() const = 0;

  // The enabled body component this collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside this collider (false while it is not in a world).
  bool overlapPoint(Vec2 worldPoint) const;
  // Creation order of colliders; stable for a run, never reused.
  uint64_t physicsId() const { return id_; }

  void onEnable() override;
  void onDisable() override;

 protected:
  // Fields every collider type offers; derived types call it from their describe().
  template <class T>
  static void describeCommon(TypeBuilder<T>& b) {
    b.field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger))
        .field("offset", static_cast<Vec2 T::*>(&Collider::offset))
        .field("density", static_cast<float T::*>(&Collider::density))
        .field("friction", static_cast<float T::*>(&Collider::friction))
        .field("bounciness", static_cast<float T::*>(&Collider::bounciness))
        .field("category", static_cast<std::string T::*>(&Collider::category))
        .field("mask", static_cast<std::vector<std::string> T::*>(&Collider::mask));
  }

 private:
  friend class PhysicsWorld;
  uint64_t id_;
  PhysicsWorld* world_ = nullptr;  // set while registered
  // Cleared when this collider dies, so buffered contacts can tell it is gone.
  std::shared_ptr<Collider*> alive_;
};

}  // namespace eng
