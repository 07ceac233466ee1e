/*
 * Registers the component's fields and draws its sprite with one combined matrix: flips first,
 * then the object's world matrix, then worldToPixels.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace eng {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& b) {
  b.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field<int>("sortingOrder", &SpriteRenderer::sortingOrder);
}

Affine2 SpriteRenderer::localToWorld() const {
  Affine2 m = transform().worldMatrix();
  // Multiplied on the right so the flip acts in sprite space, before the object's rotation and
  // scale.
  if (flipX || flipY) m = m * Affine2{flipX ? -1.f : 1.f, 0, 0, flipY ? -1.f : 1.f, 0, 0};
  return m;
}

void SpriteRenderer::draw(const RenderContext& ctx) {
  if (!sprite || color.a <= 0) return;
  ctx.painter.drawSprite(*sprite, ctx.worldToPixels * localToWorld(), color);
}

}  // namespace eng
