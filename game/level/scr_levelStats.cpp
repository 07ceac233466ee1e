/*
 * Registers the night's counters with the type builder, so that a scene can give their starting
 * numbers. The shot and hit counts used by the night's report are left out and begin at zero.
 */
#include "game/level/scr_levelStats.h"

#include "engine/core/ComponentType.h"

void scr_levelStats::describe(eng::TypeBuilder<scr_levelStats>& b) {
  b.field("ghostSpawnedCount", &scr_levelStats::ghostSpawnedCount)
      .field("totalHealth", &scr_levelStats::totalHealth)
      .range(1, 1000)
      .field("remainingHealth", &scr_levelStats::remainingHealth)
      .range(0, 1000)
      .field("pointsCollected", &scr_levelStats::pointsCollected)
      .field("pointsMultiplier", &scr_levelStats::pointsMultiplier)
      .field("pu_dreamBurst", &scr_levelStats::pu_dreamBurst)
      .field("pu_dreamBurst_level", &scr_levelStats::pu_dreamBurst_level)
      .field("pu_dreamBurst_values", &scr_levelStats::pu_dreamBurst_values);
}
