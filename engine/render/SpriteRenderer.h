#pragma once
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

// Draws a sprite at the object's transform (a negative scale mirrors, as do the flips, about
// the pivot), tinted by `color` (alpha included).
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  static void describe(TypeBuilder<SpriteRenderer>& b);
  void draw(const RenderContext& ctx) override;
  // Maps the sprite quad (world units around its pivot) into the world, flips included.
  Affine2 localToWorld() const;
};

}  // namespace eng
