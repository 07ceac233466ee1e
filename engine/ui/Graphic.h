#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace eng {

// Something an interface element draws (an image, a text). A raycast target takes touches:
// a touch on it is on the interface, and goes to the nearest button, slider or scroll bar on
// the element or above it.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  // Reference pixels a touch may land beyond the element's rectangle and still hit it: x on the
  // left and the right, y above and below. The drawing keeps to the rectangle, so a small mark
  // can take a thumb-sized touch.
  Vec2 hitOutset{};

  // Where a touch hits it, screen pixels, given the element's rectangle and reference scale.
  Rect hitRect(const Rect& rect, float scale) const {
    return {rect.x - hitOutset.x * scale, rect.y - hitOutset.y * scale, rect.w + 2 * hitOutset.x * scale,
            rect.h + 2 * hitOutset.y * scale};
  }

  ~Graphic() override { ++destroyed_; }
  // How many graphics have been destroyed so far: the interface re-lays out when it changes.
  static uint64_t destroyedCount() { return destroyed_; }

  // `rect` is the element's screen rectangle; `scale` turns reference pixels into screen pixels.
  virtual void drawUi(Painter& painter, const Rect& rect, float scale) = 0;
  // Whether it is a plain fill that can stretch to any shape: on an element covering the whole
  // canvas it then covers the whole window (dimming layers, fades), not only the 16:9 picture.
  virtual bool fillsPlainly() const { return false; }

  // A colour multiplied into `color` when drawn (buttons tint their image with it).
  void setTint(Color c) { tint_ = c; }
  Color tint() const { return tint_; }
  Color drawColor() const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
  }

 private:
  Color tint_ = Color::white();
  static inline uint64_t destroyed_ = 0;
};

}  // namespace eng
