/*
 * Runs each switched-on mode once a frame, in a fixed order, on the object's scale, rotation,
 * position or image. onCreate records the scale that the modes work around, and onEnable rewinds
 * the timers so that an effect plays again. Where two modes write the scale in one frame, the
 * later block starts from or replaces the result of the earlier one.
 */
#include "game/ui/anim/scr_ui_animate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kDegToRad = 0.017453292f;

float clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }
eng::Vec3 lerp3(eng::Vec3 a, eng::Vec3 b, float f) {
  f = clamp01(f);
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}
float sinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
}  // namespace

void scr_ui_animate::describe(eng::TypeBuilder<scr_ui_animate>& b) {
  using T = scr_ui_animate;
  b.field("entry", &T::entry)
      .field("withThump", &T::withThump)
      .field("exit_", &T::exit_)
      .field("delay", &T::delay)
      .field("zoom", &T::zoom)
      .field("flickerVanish", &T::flickerVanish)
      .field("flickerAppear", &T::flickerAppear)
      .field("specialArrival", &T::specialArrival)
      .field("twirl", &T::twirl)
      .field("upAndDown", &T::upAndDown);
}

void scr_ui_animate::onCreate() {
  baseScale = transform().localScale();
  vanishScale = {0, 0, 0};
  t = -delay;
  t1 = t2 = 0;
  image = gameObject().getComponent<eng::Image>();
  created_ = true;
}

void scr_ui_animate::onEnable() {
  // Returns before the resets, so a bobbing element keeps its scale and timers, and its position
  // at this moment becomes the middle of the bob.
  if (upAndDown) {
    recordedPosition = transform().localPosition();
    return;
  }
  // Shrinking the object before onCreate has run would record zero as its base scale.
  if (!created_) return;
  if (!twirl && !exit_) transform().setLocalScale(vanishScale);
  t1 = t2 = 0;
  t = -delay;
}

void scr_ui_animate::onFrame() {
  const float dt = eng::Time::delta();
  eng::Transform& tr = transform();

  if (exit_) {
    t += dt;
    tr.setLocalScale(lerp3(tr.localScale(), vanishScale, t - delay));
  }
  if (entry) {
    t += dt;
    // A negative t clamps to factor 0 and leaves the scale as it is, which is how the delay works:
    // with delay 0.5, growth begins after half a second.
    tr.setLocalScale(lerp3(tr.localScale(), baseScale, t));
    if (withThump && t > 2) {
      t1 = sinDeg(150 * t);
      // Only the top of the sine wave, above 0.7, swells the element, so it rests for about three
      // quarters of each cycle. A sine of 0.85 gives factor 0.5 and 1.05 times the base scale.
      tr.setLocalScale(lerp3(baseScale, baseScale * 1.1f, (t1 - 0.7f) / 0.3f));
    }
  }
  if (zoom) {
    t2 += dt;
    t1 = sinDeg(150 * t2);
    // A sine of -1 gives 1.1 times the base scale, 0 the base scale and 1 gives 0.9; one pulse
    // takes 360 / 150 = 2.4 seconds.
    tr.setLocalScale(lerp3(baseScale * 1.1f, baseScale * 0.9f, std::fabs((t1 + 1) * 0.5f)));
  }
  if (flickerVanish) {
    tr.setLocalScale(baseScale);
    flicker(0.2f, 15, false);
  }
  if (flickerAppear) {
    tr.setLocalScale(baseScale);
    flicker(0.1f, 25, true);
  }
  if (specialArrival) {
    t += dt;
    tr.setLocalScale(lerp3(tr.localScale(), baseScale * 1.1f, t));
    if (t >= 1) {
      t1 = sinDeg(150 * (t - 1));
      // The sine starts at 0 when t is 1, so the pulse takes over at the 1.1 scale just reached,
      // without a jump.
      tr.setLocalScale(lerp3(baseScale * 1.1f, baseScale * 0.9f, t1 * t1));
    }
  }
  if (twirl) {
    t += 1.7f * dt;
    tr.setLocalRotation(eng::lerpf(-20, 20, clamp01((std::sin(t) + 1) * 0.5f)));
  }
  if (upAndDown) {
    t += 2 * dt;
    const eng::Vec3 oneUp{0, 1, 0};
    tr.setLocalPosition(lerp3(recordedPosition + oneUp, recordedPosition - oneUp, (std::sin(t) + 1) * 0.5f));
  }
}

// Blinks the image every `step` seconds; after `limit` blinks it stays as `endVisible` says.
void scr_ui_animate::flicker(float step, float limit, bool endVisible) {
  t += eng::Time::delta();
  if (t > step) {
    t = 0;
    t1 += 1;
    // Odd counts hide the image and even counts show it.
    if (image) image->setEnabled(std::fmod(t1, 2.0f) != 1.0f);
  }
  // Counting goes on past the limit, so the final state is set again after every toggle.
  if (t1 > limit && image) image->setEnabled(endVisible);
}
