/*
 * Moves the camera in two glides that share one scheme: a timer gives a factor, and the position
 * is blended anew from where the camera stands. Nothing moves until GameStart is set. The opening
 * timer runs while the night is undecided, and the closing timer takes over once it is won or
 * lost, starting from wherever the camera then is.
 */
#include "game/level/scr_cameraAnimation.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/scr_sceneManager.h"

namespace {
float clamp01(float f) { return std::clamp(f, 0.f, 1.f); }
eng::Vec3 lerp3(const eng::Vec3& a, const eng::Vec3& b, float f) {
  f = clamp01(f);
  return a + (b - a) * f;
}
}  // namespace

void scr_cameraAnimation::describe(eng::TypeBuilder<scr_cameraAnimation>& b) {
  using T = scr_cameraAnimation;
  b.field("initialPosition", &T::initialPosition)
      .field("finalPosition", &T::finalPosition)
      .field("i_restingTime", &T::i_restingTime)
      .field("i_camMovTime", &T::i_camMovTime)
      .field("f_camMovTime", &T::f_camMovTime);
}

// Measured from the current position each frame, so the glide eases out towards the target.
float scr_cameraAnimation::OpeningFactor(float t, float restingTime, float movTime) {
  // The factor is the share of the distance still kept. With a rest of 1 and a move of 2, t = 2
  // gives 0.5 and t = 3 gives 0, which is the target itself. A move time of zero jumps there at
  // once.
  if (movTime <= 0) return 0;
  return clamp01((movTime - (t - restingTime)) / movTime);
}

// The share of the remaining distance covered in this frame, so it grows to 1 at movTime; a zero
// time returns 1 and avoids the division.
float scr_cameraAnimation::ClosingFactor(float t2, float movTime) {
  if (movTime <= 0) return 1;
  return clamp01(t2 / movTime);
}

void scr_cameraAnimation::onStart() {
  // The place set in the scene is the glide's goal, so it must be read before the camera is moved
  // to initialPosition.
  target_ = transform().position();
  transform().setPosition(initialPosition);
  t_ = 0;
  // Starting below zero makes the hold: t2_ has to climb through kEndHold seconds before the
  // closing move begins.
  t2_ = -kEndHold;
}

void scr_cameraAnimation::onFrame() {
  if (!scr_sceneManager::GameStart) return;
  const float dt = eng::Time::delta();
  eng::Transform& tr = transform();
  const bool over = scr_sceneManager::won || scr_sceneManager::lost;
  if (!over) {
    t_ += dt;
    if (t_ > i_restingTime)
      tr.setPosition(lerp3(target_, tr.position(), OpeningFactor(t_, i_restingTime, i_camMovTime)));
    return;
  }
  t2_ += dt;
  if (t2_ > 0) tr.setPosition(lerp3(tr.position(), finalPosition, ClosingFactor(t2_, f_camMovTime)));
}
