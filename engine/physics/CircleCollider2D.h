#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// Under a non-uniform scale the circle stays round, sized by the larger scale axis.
class CircleCollider2D : public Collider {
 public:
  float radius = 0.5f;

  ColliderShape shape() const override;
  static void describe(TypeBuilder<CircleCollider2D>& b);
};

}  // namespace eng
