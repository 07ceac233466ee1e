#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Sprite;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // pixels, y down, (x, y) = top-left
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float sizePx = 32;  // font size in pixels of the target
  Color color = Color::white();
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

// Draws in window pixels (y down). The world renderers and the interface both draw through
// it; the backend behind it is SDL's renderer on desktop (window or off-screen surface).
class Painter {
 public:
  virtual ~Painter() = default;
  // The sprite's unit quad (its own width/height in world units, around its pivot) mapped
  // to pixels by `toPixels`.
  virtual void drawSprite(const Sprite& sprite, const Affine2& toPixels, Color tint) = 0;
  virtual void drawSpriteRect(const Sprite& sprite, const Rect& pixels, Color tint) = 0;
  virtual void fillRect(const Rect& pixels, Color color) = 0;
  // Filled convex or concave triangles list (3 points per triangle) in pixels.
  virtual void fillTriangles(const std::vector<Vec2>& points, Color color) = 0;
  virtual void drawPolyline(const std::vector<Vec2>& points, float widthPx, Color color) = 0;
  // Multi-line text ('\n' breaks), laid out inside `box` with the style's alignment,
  // vertically centred.
  virtual void drawText(const std::string& text, const TextStyle& style, const Rect& box) = 0;
  virtual Vec2 measureText(const std::string& text, const TextStyle& style) = 0;
  virtual Vec2 targetSize() const = 0;  // pixels

  // Restricts drawing to a pixel rectangle, within any clip already set, until the matching
  // clearClip() brings the one before back; the world and the interface are clipped to the
  // camera viewport this way. The default (for painters that cannot clip) ignores it.
  virtual void setClip(const Rect& /*pixels*/) {}
  virtual void clearClip() {}
  // A filled disc, as a fan of triangles fine enough for its size.
  virtual void fillCircle(Vec2 center, float radiusPx, Color color) {
    if (radiusPx <= 0) return;
    int n = static_cast<int>(std::clamp(radiusPx * 0.75f, 8.f, 64.f));
    std::vector<Vec2> tris;
    tris.reserve(static_cast<size_t>(n) * 3);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
      float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
      tris.push_back(center);
      tris.push_back({center.x + radiusPx * std::cos(a0), center.y + radiusPx * std::sin(a0)});
      tris.push_back({center.x + radiusPx * std::cos(a1), center.y + radiusPx * std::sin(a1)});
    }
    fillTriangles(tris, color);
  }
};

}  // namespace eng
