#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Per-night statistics shared by the whole level, on the object tagged "GameController" next to
// the run controller. Scene values give the starting numbers; monsters, power-ups and the child
// change them during the run.
class scr_levelStats final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_levelStats>& b);

  int ghostSpawnedCount = 0;    // planes spawned so far in this run
  float totalHealth = 3;        // the child's full sleep, in hits
  float remainingHealth = 3;    // set to totalHealth at the child's first tick; may go below 0
  float pointsCollected = 0;    // becomes z-coins at the end of the night
  int pointsMultiplier = 1;     // combo multiplier; decays to 1 after 3 s without a rise
  bool pu_dreamBurst = false;   // a picked dream burst is charged
  int pu_dreamBurst_level = 0;  // index into pu_dreamBurst_values
  std::vector<float> pu_dreamBurst_values = std::vector<float>(5, 0.0f);
  // For the night's report: shots fired and monsters that reached the child.
  int shotsFired = 0;
  int childHits = 0;
};
