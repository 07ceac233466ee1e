#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace eng {

// An orthographic view of the z = 0 plane: 2 * orthographicSize world units high,
// `aspect` times that wide, centred on the object's position, letterboxed into the screen.
// Rotation and scale of the object are ignored.
class Camera final : public Component {
 public:
  static constexpr float kDefaultSize = 5;
  static constexpr float kDefaultAspect = 16.f / 9.f;

  float orthographicSize = kDefaultSize;
  Color backgroundColor{0.075f, 0.082f, 0.22f, 1};
  float aspect = kDefaultAspect;
  // Draw into the whole window, not only the letterboxed view: on a window of another shape
  // the world beyond the view's edges shows instead of bars. Layout and input keep the view.
  bool fillWindow = false;

  static void describe(TypeBuilder<Camera>& b);

  // The first active, enabled camera in scene order, or null.
  static Camera* main();

  // Screen pixels <-> world, through the same mapping the renderers use (shake included, so
  // a touch lands on what is shown under it).
  Vec2 screenToWorld(Vec2 px) const;
  Vec2 worldToScreen(Vec2 world) const;
  Rect viewport() const;  // on the current Screen::size()
  Rect viewportIn(Vec2 screen) const;
  float pixelsPerUnit() const;  // on the current screen
  Vec2 worldSize() const { return {2 * size() * ratio(), 2 * size()}; }
  // The world the current screen shows: the whole window with fillWindow, else worldSize().
  Vec2 shownWorldSize() const;
  Vec2 center() const;  // position plus shake
  // World -> pixels for a screen of the given size.
  Affine2 worldToPixels(Vec2 screen) const;
  Affine2 worldToPixels() const;

  // Camera shake moves the view by this much (world units); services set it every frame.
  void setShakeOffset(Vec2 offset) { shake_ = offset; }
  Vec2 shakeOffset() const { return shake_; }

  void onCreate() override;

 private:
  // Safe values even if the fields hold nonsense.
  float size() const { return orthographicSize > 0 ? orthographicSize : kDefaultSize; }
  float ratio() const { return aspect > 0 ? aspect : kDefaultAspect; }
  Vec2 shake_{};
};

}  // namespace eng
