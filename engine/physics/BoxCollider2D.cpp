/*
 * Copies the box's offset and size into a plain shape value, and registers its fields with the
 * type builder.
 */
#include "engine/physics/BoxCollider2D.h"

namespace eng {

ColliderShape BoxCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.offset = offset;
  s.size = size;
  return s;
}

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& b) {
  describeCommon(b);
  b.field("size", &BoxCollider2D::size);
}

}  // namespace eng
