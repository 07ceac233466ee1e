/*
 * Moves a display element between its rest position and a hidden one, and swells the score text
 * when it changes. onCreate must run before onStart, which builds hiddenPosition from the doubled
 * offSet and parks the element there. onFrame then works off two one-shot flags, each with a clock
 * that starts once its game state is reached.
 */
#include "game/level/scr_uiAnimate2.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "game/level/scr_sceneManager.h"

namespace {
eng::Vec3 lerp3(eng::Vec3 a, eng::Vec3 b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); }
}  // namespace

void scr_uiAnimate2::describe(eng::TypeBuilder<scr_uiAnimate2>& b) {
  using T = scr_uiAnimate2;
  b.field("offSet", &T::offSet)
      .field("timeDelayForStart", &T::timeDelayForStart)
      .field("timeDelayForEnd", &T::timeDelayForEnd)
      .field("animateIn", &T::animateIn)
      .field("animateOut", &T::animateOut);
}

void scr_uiAnimate2::onCreate() { offSet.y *= 2; }

void scr_uiAnimate2::onStart() {
  restPosition = transform().localPosition();
  hiddenPosition = restPosition + offSet;
  transform().setLocalPosition(hiddenPosition);
  isPoints_ = gameObject().name() == "Points";
  restScale_ = transform().localScale();
  lastText_ = shownText();
}

void scr_uiAnimate2::onFrame() {
  const float dt = eng::Time::delta();
  eng::Transform& tr = transform();

  if (animateIn && scr_sceneManager::GameStart) {
    t1 += dt;
    if (t1 > timeDelayForStart) {
      const float f = t1 - timeDelayForStart;
      // Blending from the current position makes the slide speed up: f = 0.5 closes half of what
      // is left. Past 1 the clamp in lerp3 lands it exactly on restPosition before the flag drops.
      tr.setLocalPosition(lerp3(tr.localPosition(), restPosition, f));
      if (f > 1) animateIn = false;
    }
  }
  if (animateOut && (scr_sceneManager::won || scr_sceneManager::lost)) {
    t2 += dt;
    if (t2 > timeDelayForEnd) {
      const float f = t2 - timeDelayForEnd;
      tr.setLocalPosition(lerp3(tr.localPosition(), hiddenPosition, f));
      if (f > 1) animateOut = false;
    }
  }

  if (isPoints_) {
    if (std::string now = shownText(); now != lastText_) {
      lastText_ = std::move(now);
      t3 = 0;
    }
    t3 += dt;
    // The swell lasts a third of a second: 3 * t3 = 0.5 gives 1.2 times the rest size.
    tr.setLocalScale(lerp3(restScale_ * 1.4f, restScale_, 3 * t3));
  }
}

// Without either text component the result stays empty, so no change is seen.
std::string scr_uiAnimate2::shownText() const {
  if (auto* text = gameObject().getComponent<eng::Text>()) return text->text;
  if (auto* text = gameObject().getComponent<eng::TextRenderer>()) return text->text;
  return {};
}
