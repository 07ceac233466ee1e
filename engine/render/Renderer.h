#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;
class Painter;

struct RenderContext {
  Painter& painter;
  const Camera& camera;
  Affine2 worldToPixels;  // the camera's mapping for this target
  float pixelsPerUnit;    // target pixels per world unit
};

// A component that draws into the world. The render system draws every active, enabled one,
// by sortingOrder, then scene order.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  virtual void draw(const RenderContext& ctx) = 0;
};

}  // namespace eng
