/*
 * Paints the test advertisement and turns presses into skips. It asks the service for the current
 * screen on every call and keeps no playback state itself. Drawing and pressing share skipControl,
 * so the visible button matches the one that reacts as long as both are given the same target
 * size.
 */
#include "engine/services/TestAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/services/RewardedVideo.h"

namespace eng {

// On a 1920x1080 target the control is 252.72 wide and 97.2 high, with its corner at x 1624.08, y
// 43.2.
Rect TestAdOverlay::skipControl(Vec2 screen) {
  float h = screen.y * 0.09f;
  float w = h * 2.6f;
  float margin = screen.y * 0.04f;
  return {screen.x - w - margin, margin, w, h};
}

bool TestAdOverlay::press(Vec2 pixel, Vec2 screen) {
  if (!ads_.screen()) return false;
  if (skipControl(screen).contains(pixel)) ads_.skip();
  return true;
}

void TestAdOverlay::draw(Painter& painter) {
  auto s = ads_.screen();
  if (!s) return;
  Vec2 size = painter.targetSize();
  painter.fillRect({0, 0, size.x, size.y}, Color{0.05f, 0.05f, 0.08f, 1});
  // A bar that fills as the video runs.
  float progress = s->seconds > 0 ? 1 - s->secondsLeft / s->seconds : 1;
  Rect bar{0, size.y * 0.97f, size.x * progress, size.y * 0.03f};
  painter.fillRect(bar, Color{0.45f, 0.7f, 1, 1});

  TextStyle title;
  title.sizePx = size.y * 0.08f;
  title.bold = true;
  painter.drawText(s->testMode ? "Test advertisement" : "Advertisement", title,
                   {0, size.y * 0.3f, size.x, size.y * 0.15f});
  TextStyle body;
  body.sizePx = size.y * 0.05f;
  body.color = Color{0.8f, 0.8f, 0.85f, 1};
  // Rounded up, so 4.2 seconds left reads as 5.
  int left = static_cast<int>(std::ceil(s->secondsLeft));
  painter.drawText("Reward in " + std::to_string(left) + " s", body,
                   {0, size.y * 0.5f, size.x, size.y * 0.1f});

  Rect skip = skipControl(size);
  painter.fillRect(skip, Color{1, 1, 1, 0.2f});
  TextStyle label;
  label.sizePx = skip.h * 0.5f;
  painter.drawText("Skip", label, skip);
}

}  // namespace eng
