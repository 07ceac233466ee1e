/*
 * Scales a toy tile relative to the size recorded at creation: a sine pulse while its toy number
 * matches the saved selectedHero, and a single swell after an unlock. Both effects run on the same
 * t1 and t2, so IamSelected and IamUnlocked zero them before raising their flag.
 */
#include "game/progress/scr_toySelect_animations.h"

#include <cmath>
#include <numbers>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"

void scr_toySelect_animations::describe(eng::TypeBuilder<scr_toySelect_animations>& b) {
  using T = scr_toySelect_animations;
  b.field("selected", &T::selected)
      .field("unlocked", &T::unlocked)
      .field("t1", &T::t1)
      .field("t2", &T::t2)
      .field("toyNumberSelected", &T::toyNumberSelected)
      .op("IamSelected", &T::IamSelected)
      .op("IamUnlocked", &T::IamUnlocked);
}

void scr_toySelect_animations::onCreate() { base_ = transform().localScale(); }

void scr_toySelect_animations::setScale(float k) {
  transform().setLocalScale({base_.x * k, base_.y * k, base_.z});
}

void scr_toySelect_animations::IamSelected(int toy) {
  toyNumberSelected = toy;
  t1 = t2 = 0;
  selected = true;
}

void scr_toySelect_animations::IamUnlocked() {
  t1 = t2 = 0;
  unlocked = true;
}

void scr_toySelect_animations::onFrame() {
  const float dt = eng::Time::delta();
  if (selected && toyNumberSelected == eng::Saves::store().loadInt(keys::selectedHero)) {
    t2 += dt;
    // The sine advances 300 degrees per second, one pulse every 1.2 seconds. The next line maps
    // its -1 to 1 onto 0 to 1, so the scale swings between 1.1 and 0.9.
    t1 = std::sin(t2 * 300.0f * std::numbers::pi_v<float> / 180.0f);
    const float f = std::fabs((t1 + 1) * 0.5f);
    setScale(1.1f + (0.9f - 1.1f) * f);
  } else {
    // Once the saved hero differs, the flag drops, and the pulse needs another IamSelected to
    // start again.
    selected = false;
    setScale(1);
  }
  if (!unlocked) return;
  // A zero base width cannot be divided by, so the current factor is then taken as 1.
  const float current = base_.x != 0 ? transform().localScale().x / base_.x : 1;
  if (t2 < 1 && t1 == 0) {
    t2 += 2 * dt;
    setScale(current + (1.7f - current) * std::min(t2, 1.0f));
  } else {
    // With dt 0.02, t1 runs 0.02, 0.06, 0.14, 0.30, 0.62, 1.26: the shrink from 1.7 speeds up, and
    // passing 1 ends the bounce.
    t1 = 2 * t1 + dt;
    setScale(1.7f + (1.0f - 1.7f) * std::min(t1, 1.0f));
  }
  if (t1 > 1) unlocked = false;
}
