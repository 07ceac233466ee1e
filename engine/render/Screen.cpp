/*
 * Holds the target's size and pixel ratio in file-wide state and derives the viewport from the
 * main camera, or from a letterbox at the default aspect.
 */
#include "engine/render/Screen.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace eng {

namespace {
Vec2 g_size{1920, 1080};
float g_ratio = 1;
}  // namespace

Vec2 Screen::size() { return g_size; }
float Screen::pixelRatio() { return g_ratio; }

void Screen::setSize(Vec2 pixels, float pixelRatio) {
  g_size = pixels;
  g_ratio = pixelRatio > 0 ? pixelRatio : 1;
}

Rect Screen::viewport() {
  if (Camera* c = Camera::main()) return c->viewport();
  return letterbox(g_size, Camera::kDefaultAspect);
}

Rect Screen::letterbox(Vec2 screen, float aspect) {
  // The negated test also catches a NaN aspect.
  if (screen.x <= 0 || screen.y <= 0 || !(aspect > 0))
    return {0, 0, std::max(screen.x, 0.f), std::max(screen.y, 0.f)};
  float w = screen.x, h = screen.y;
  // A 1920 x 1080 screen at aspect 1.5 gives w = 1620 and x = 150.
  if (w > h * aspect)
    w = std::min(screen.x, std::round(h * aspect));
  else
    h = std::min(screen.y, std::round(w / aspect));
  return {std::floor((screen.x - w) * 0.5f), std::floor((screen.y - h) * 0.5f), w, h};
}

}  // namespace eng
