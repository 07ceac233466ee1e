/*
 * Glides the highlight along x: StartMovement sets the target and restarts the timer, and onFrame
 * moves the slider until the timer reaches 1.
 */
#include "game/ui/shell/scr_bottomToolbar.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void scr_bottomToolbar::describe(eng::TypeBuilder<scr_bottomToolbar>& b) {
  using T = scr_bottomToolbar;
  b.field("pos1", &T::pos1)
      .field("pos2", &T::pos2)
      .field("pos3", &T::pos3)
      .field("pos4", &T::pos4)
      .field("pos5", &T::pos5)
      .field("yellow_slider", &T::yellow_slider)
      .op("StartMovement", &T::StartMovement);
}

void scr_bottomToolbar::StartMovement(int p) {
  const float places[] = {pos1, pos2, pos3, pos4, pos5};
  // Places count from 1, the array from 0: p = 3 reads places[2], which is pos3.
  if (p >= 1 && p <= 5) target = places[p - 1];
  t = 0;
  moving = true;
}

void scr_bottomToolbar::onFrame() {
  if (!moving || !yellow_slider) return;
  // The timer compounds: frames of 0.02 s give 0.025, then 0.05625. Each step covers that share of
  // the distance left, and the cap at 1 lands exactly on the target.
  t = (t + eng::Time::delta()) * 1.25f;
  eng::Transform& tr = yellow_slider->transform();
  eng::Vec3 p = tr.localPosition();
  p.x = p.x + (target - p.x) * std::min(t, 1.0f);
  tr.setLocalPosition(p);
  if (t >= 1) moving = false;
}
