/*
 * Turns the health passed in by scr_BigBoss_main into a bar sprite, a bar colour and a row of
 * dots. PassOnToHealthDisplay only stores the percentage and the stage index; onFrame draws from
 * them and keeps the last values when no new ones arrive.
 */
#include "game/monsters/scr_bigBossHealthDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void scr_bigBossHealthDisplay::describe(eng::TypeBuilder<scr_bigBossHealthDisplay>& b) {
  b.field("healthProg", &scr_bigBossHealthDisplay::healthProg)
      .field("healthDots", &scr_bigBossHealthDisplay::healthDots)
      .field("healthBarDisplay", &scr_bigBossHealthDisplay::healthBarDisplay)
      .field("healthPercentage", &scr_bigBossHealthDisplay::healthPercentage)
      .field("bossStageNumber", &scr_bigBossHealthDisplay::bossStageNumber)
      .field("filled", &scr_bigBossHealthDisplay::filled)
      .field("last", &scr_bigBossHealthDisplay::last);
}

float scr_bigBossHealthDisplay::fullHealth(int stageIndex) {
  return 20.f + 2.f * static_cast<float>(std::clamp(stageIndex, 0, 6));
}

// With 17 sprites a segment is about 5.88%, so 25% rounds to 4 segments and gives sprite 3, while
// 100% gives sprite 16. The clamp keeps negative or oversized percentages inside the list.
int scr_bigBossHealthDisplay::spriteFor(float percentage, int segments) {
  if (segments <= 0) return 0;
  const int n = static_cast<int>(std::lround(percentage / (100.f / static_cast<float>(segments))));
  return std::clamp(n - 1, 0, segments - 1);
}

void scr_bigBossHealthDisplay::onCreate() {
  if (healthBarDisplay) {
    healthBarScale = healthBarDisplay->transform().localScale();
    healthBars = healthBarDisplay->getComponent<eng::SpriteRenderer>();
  }
  healthBarScaleExpanded = healthBarScale * 2;
}

void scr_bigBossHealthDisplay::onEnable() {
  healthPercentage = 100;
  healthSegment = 100.f / static_cast<float>(healthProg.empty() ? 17 : healthProg.size());
}

void scr_bigBossHealthDisplay::PassOnToHealthDisplay(float healthVal, float bossStage) {
  healthPercentage = healthVal * 100 / fullHealth(static_cast<int>(bossStage));
  bossStageNumber = bossStage;
}

void scr_bigBossHealthDisplay::onFrame() {
  if (healthBarDisplay) {
    eng::Transform& bar = healthBarDisplay->transform();
    if (healthPercentage != healtvalPrev) {
      // A change doubles the bar's size and restarts t; the easing below brings it back to normal
      // within a quarter of a second.
      bar.setLocalScale(healthBarScaleExpanded);
      t = 0;
      healtvalPrev = healthPercentage;
    }
    t += eng::Time::delta() * 4;
    const float k = eng::clampf(t, 0, 1);
    const eng::Vec3 s = bar.localScale();
    bar.setLocalScale(s + (healthBarScale - s) * k);
  }

  const int segments = static_cast<int>(healthProg.size());
  const int n = static_cast<int>(std::lround(healthPercentage / healthSegment));
  if (healthBars && segments > 0) {
    healthBars->sprite = healthProg[static_cast<size_t>(spriteFor(healthPercentage, segments))];
    // The bar takes the last colour when one segment or less remains after rounding, below about
    // 8.8% with 17 sprites.
    healthBars->color = n > 1 ? filled : last;
  }

  // The stage number counts from 0 here: 0 lights dots 0 to 6, and 6 lights only dot 0.
  const int left = 6 - static_cast<int>(bossStageNumber);
  for (size_t i = 0; i < healthDots.size(); ++i)
    if (healthDots[i]) healthDots[i]->setActive(static_cast<int>(i) <= left);
}
