/*
 * Adds a box size, 1 by 1 unless changed, to the common collider.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider2D : public Collider {
 public:
  Vec2 size{1, 1};

  ColliderShape shape() const override;
  static void describe(TypeBuilder<BoxCollider2D>& b);
};

}  // namespace eng
