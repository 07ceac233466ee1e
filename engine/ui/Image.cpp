#include "engine/ui/Image.h"

namespace eng {

void Image::describe(TypeBuilder<Image>& b) {
  b.field("sprite", &Image::sprite)
      .field<Color>("color", &Image::color)
      .field<bool>("raycastTarget", &Image::raycastTarget)
      .field("preserveAspect", &Image::preserveAspect)
      .field("fillAmount", &Image::fillAmount);
}

Rect Image::pictureRect(const Rect& rect) const {
  if (!sprite || !preserveAspect) return rect;
  Vec2 n = sprite->naturalPixels();
  if (n.x <= 0 || n.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
  float k = std::min(rect.w / n.x, rect.h / n.y);
  float w = n.x * k, h = n.y * k;
  return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void Image::drawUi(Painter& painter, const Rect& rect, float) {
  Color c = drawColor();
  float fill = clampf(fillAmount, 0, 1);
  if (c.a <= 0 || fill <= 0) return;
  Rect r = pictureRect(rect);
  Rect shown{r.x, r.y, r.w * fill, r.h};
  if (!sprite) {
    painter.fillRect(shown, c);
  } else if (fill >= 1) {
    painter.drawSpriteRect(*sprite, r, c);
  } else {
    // The picture keeps its place and size; only its left part shows.
    painter.setClip(shown);
    painter.drawSpriteRect(*sprite, r, c);
    painter.clearClip();
  }
}

}  // namespace eng
