/*
 * Hands the component's outline and offset over as a polygon ColliderShape, and describes the
 * outline as a field after the common ones.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

ColliderShape PolygonCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  s.offset = offset;
  s.points = points;
  return s;
}

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& b) {
  describeCommon(b);
  b.field("points", &PolygonCollider2D::points);
}

}  // namespace eng
