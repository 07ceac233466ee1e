#pragma once
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace eng {

// The drawing target as the rest of the engine sees it. Screen coordinates are target pixels,
// y down, origin top-left. The render system keeps this current; without one the size is
// the 1920 x 1080 reference.
class Screen {
 public:
  static Vec2 size();
  // The letterboxed rectangle the main camera's world fills (16:9 when there is no camera).
  static Rect viewport();
  // Target pixels per window point: input scales window event positions by this.
  static float pixelRatio();

  // Render side.
  static void setSize(Vec2 pixels, float pixelRatio = 1);
  // The largest rectangle of the given aspect (width / height) centred in `screen`, on whole
  // pixels; the rest is bars.
  static Rect letterbox(Vec2 screen, float aspect);
};

}  // namespace eng
