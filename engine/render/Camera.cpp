/*
 * Maps between world units and screen pixels for an orthographic view, and replaces unusable
 * settings when the camera is created. Each mapping rests on the letterboxed viewport and one
 * scale, viewport height / (2 * size()), with y flipped because pixels count downwards.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace eng {

void Camera::describe(TypeBuilder<Camera>& b) {
  b.field("orthographicSize", &Camera::orthographicSize)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("aspect", &Camera::aspect)
      .field("fillWindow", &Camera::fillWindow);
}

void Camera::onCreate() {
  auto check = [&](float& v, float fallback, const char* name) {
    // NaN fails the first test and infinity the second, so both get the fallback.
    if (v > 0 && std::isfinite(v)) return;
    std::ostringstream m;
    m << "Camera on \"" << gameObject().path() << "\": " << name << " must be positive, was " << v
      << "; using " << fallback;
    Log::error(m.str());
    v = fallback;
  };
  check(orthographicSize, kDefaultSize, "orthographicSize");
  check(aspect, kDefaultAspect, "aspect");
}

Camera* Camera::main() {
  return Engine::hasCurrent() ? Engine::current().findObjectOfType<Camera>() : nullptr;
}

Vec2 Camera::center() const { return transform().position().xy() + shake_; }

Rect Camera::viewportIn(Vec2 screen) const { return Screen::letterbox(screen, ratio()); }
Rect Camera::viewport() const { return viewportIn(Screen::size()); }
float Camera::pixelsPerUnit() const { return viewport().h / (2 * size()); }

Vec2 Camera::shownWorldSize() const {
  const float ppu = pixelsPerUnit();
  // Written as a negation so that NaN is caught along with zero, before the division below.
  if (!fillWindow || !(ppu > 0)) return worldSize();
  return Screen::size() / ppu;
}

Affine2 Camera::worldToPixels(Vec2 screen) const {
  Rect vp = viewportIn(screen);
  float s = vp.h / (2 * size());
  Vec2 c = center(), mid = vp.center();
  // With size 5, a 1600x900 viewport at the origin and the centre at (2, 1), s is 90 and the
  // offsets are 620 and 540, so (2, 1) lands on (800, 450).
  return {s, 0, 0, -s, mid.x - c.x * s, mid.y + c.y * s};
}
Affine2 Camera::worldToPixels() const { return worldToPixels(Screen::size()); }

Vec2 Camera::worldToScreen(Vec2 world) const { return worldToPixels().apply(world); }
Vec2 Camera::screenToWorld(Vec2 px) const {
  Rect vp = viewport();
  float s = vp.h / (2 * size());
  // An empty viewport has no scale to divide by.
  if (s <= 0) return center();
  Vec2 c = center(), mid = vp.center();
  return {c.x + (px.x - mid.x) / s, c.y - (px.y - mid.y) / s};
}

}  // namespace eng
