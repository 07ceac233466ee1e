#pragma once
#include <memory>

#include "engine/core/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A sprite (or, without one, a plain rectangle of `color`) filling the element's rectangle.
// preserveAspect fits the sprite inside the rectangle, centred, keeping its proportions.
// fillAmount (0 .. 1) shows only that share of it from the left, for bars.
class Image : public Graphic {
 public:
  std::shared_ptr<const Sprite> sprite;
  bool preserveAspect = false;
  float fillAmount = 1;

  static void describe(TypeBuilder<Image>& b);
  void drawUi(Painter& painter, const Rect& rect, float scale) override;
  bool fillsPlainly() const override { return !sprite && fillAmount >= 1; }
  // The rectangle the picture covers inside `rect` before filling (preserveAspect applied).
  Rect pictureRect(const Rect& rect) const;
  // How a rotated image's art maps to screen pixels (`r` is its unrotated picture rectangle).
  static Affine2 rotatedArtToPixels(const Sprite& sprite, const Rect& r, float degrees);
};

}  // namespace eng
