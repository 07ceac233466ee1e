#pragma once
#include "engine/core/Math.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"

namespace eng {

class RewardedVideo;

// Draws the rewarded-video service's test advertisement over everything while a video plays:
// a full-screen panel, the seconds left and a skip control. The app adds it to the render
// system's overlays and, while the service has a screen(), hands presses to press() before
// anything else sees them.
class TestAdOverlay : public OverlayLayer {
 public:
  static constexpr int kOrder = 1'000'000;  // above every interface canvas

  explicit TestAdOverlay(RewardedVideo& ads) : ads_(ads) {}

  int order() const override { return kOrder; }
  void draw(Painter& painter) override;

  // Where the skip control sits on a target of the given size (pixels, y down).
  static Rect skipControl(Vec2 screen);
  // A press at `pixel` on a target of size `screen`: skips when on the control. True while a
  // video plays (the advertisement takes every press), false otherwise.
  bool press(Vec2 pixel, Vec2 screen);

 private:
  RewardedVideo& ads_;
};

}  // namespace eng
