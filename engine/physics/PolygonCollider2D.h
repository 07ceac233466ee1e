#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

// A simple polygon (convex or not, either winding); concave outlines and outlines with more
// vertices than one convex piece allows are split into convex pieces.
class PolygonCollider2D : public Collider {
 public:
  std::vector<Vec2> points;

  ColliderShape shape() const override;
  static void describe(TypeBuilder<PolygonCollider2D>& b);
};

}  // namespace eng
