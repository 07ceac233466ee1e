#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}
class scr_levelStats;

// Sends monsters from the pool while its object is switched on (by the wave script), one every
// `spawnInterval` ± `iRandom` seconds, at a random point of its spawn box.
class scr_ghostSpawner final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghostSpawner>& b);

  bool multipleGhost = false;
  bool oneTimeSpawn = false;
  std::string ghostType;
  std::string ghostType2;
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

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
};
