/*
 * Copies the circle's offset and radius, still unscaled, into a plain shape value, and registers
 * its fields with the type builder.
 */
#include "engine/physics/CircleCollider2D.h"

namespace eng {

ColliderShape CircleCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.offset = offset;
  s.radius = radius;
  return s;
}

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& b) {
  describeCommon(b);
  b.field("radius", &CircleCollider2D::radius);
}

}  // namespace eng
