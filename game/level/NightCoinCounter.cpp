/*
 * Counts a text up from "+0" to the night's rounded points. onEnable reads the target once and
 * resets the clock; onFrame then advances by unscaled time and hands each value to show(). Points
 * added later are not seen until the next enable.
 */
#include "game/level/NightCoinCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/level/scr_levelStats.h"
#include "game/ui/SceneUi.h"

void NightCoinCounter::describe(eng::TypeBuilder<NightCoinCounter>& b) {
  b.field("countSeconds", &NightCoinCounter::countSeconds);
}

void NightCoinCounter::onEnable() {
  earned_ = 0;
  if (eng::GameObject* gc = gameObject().engine().findWithTag("GameController"))
    if (auto* stats = gc->getComponent<scr_levelStats>())
      earned_ = std::max(0, eng::roundSaturated(stats->pointsCollected));
  t_ = 0;
  // No count is ever -1, so show(0) is sure to write the text.
  shown_ = -1;
  show(0);
}

void NightCoinCounter::onFrame() {
  if (shown_ == earned_) return;
  t_ += eng::Time::unscaledDelta();
  const float f = countSeconds > 0 ? std::min(1.0f, t_ / countSeconds) : 1.0f;
  // With 100 earned, 0.6 s of 1.2 s shows 50; f capped at 1 lands exactly on earned_, which stops
  // the count.
  show(static_cast<int>(std::lround(static_cast<double>(earned_) * f)));
}

void NightCoinCounter::show(int n) {
  if (n == shown_) return;
  shown_ = n;
  scene_ui::setText(&gameObject(), "+" + std::to_string(n));
}
