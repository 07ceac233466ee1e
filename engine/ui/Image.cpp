/*
 * Draws an element's sprite or plain fill. drawUi applies the tint, finds the picture's rectangle
 * with pictureRect, then draws a plain rectangle, a full sprite (turned if its transform is
 * rotated) or a sprite clipped to its left share.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

// The art turned about the rectangle's centre: a positive z rotation turns it anticlockwise on
// the screen, as it does in the world.
Affine2 Image::rotatedArtToPixels(const Sprite& sprite, const Rect& r, float degrees) {
  const Vec2 size = sprite.size(), pivot = sprite.pivot();
  if (size.x <= 0 || size.y <= 0) return {};
  const Vec2 artCentre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
  const Affine2 toCentre{1, 0, 0, 1, -artCentre.x, -artCentre.y};
  // Read right to left: the art's centre goes to the origin, is scaled and turned, then moves to
  // the rectangle's centre. Art y points up and screen y down, hence the negative y scale and
  // angle.
  return Affine2::trs(r.center(), -degrees, {r.w / size.x, -r.h / size.y}) * toCentre;
}

void Image::describe(TypeBuilder<Image>& b) {
  b.field("sprite", &Image::sprite)
      .field<Color>("color", &Image::color)
      .field<bool>("raycastTarget", &Image::raycastTarget)
      .field<Vec2>("hitOutset", &Image::hitOutset)
      .field("preserveAspect", &Image::preserveAspect)
      .field("fillAmount", &Image::fillAmount);
}

Rect Image::pictureRect(const Rect& rect) const {
  if (!sprite || !preserveAspect) return rect;
  Vec2 n = sprite->naturalPixels();
  if (n.x <= 0 || n.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
  // The smaller ratio keeps both sides inside: a 200 x 100 sprite in a 100 x 100 rectangle gets k
  // = 0.5, so 100 x 50 placed 25 pixels down.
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
    const float degrees = transform().rotation();
    if (std::fabs(degrees) > 1e-3f)
      painter.drawSprite(*sprite, rotatedArtToPixels(*sprite, r, degrees), c);
    else
      painter.drawSpriteRect(*sprite, r, c);
  } else {
    // The picture keeps its place and size; only its left part shows.
    painter.setClip(shown);
    painter.drawSpriteRect(*sprite, r, c);
    painter.clearClip();
  }
}

}  // namespace eng
