#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
template <class T>
class TypeBuilder;
}
class scr_levelStats;
class scr_planeMove;

// Sends planes while switched on, like the general spawner with one kind, and hands every plane
// its timing: the hold at each marker, the passengers per pass and the time between drops.
// Each plane counts in the level statistics.
class scr_planeSpawner final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_planeSpawner>& b);

  std::string ghostType;
  float spawnInterval = 1;
  float iRandom = 0;
  float xRange = 0;
  float yRange = 0;
  float offsetTime = 0;
  int ghostSpawned = 0;  // read and reset by wave scripts
  bool carryingPowerUp = false;
  std::string spawnObjName;
  float t = 0;
  scr_levelStats* scriptStats = nullptr;
  float spawnFrequency = 1;
  float spawnCount = 0;
  float holdDuration = 1;
  eng::Ref<scr_planeMove> scriptPlaneMove;  // the last plane sent out, for that flight

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
};
