#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Sends crawlers from the pool while switched on. A spawner right of the screen centre mirrors
// its crawlers top to bottom, so they crawl up the right wall the other way up.
class scr_crawlerEggSpawner final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_crawlerEggSpawner>& b);

  std::string ghostName;
  float xRange = 0;
  float yRange = 0;
  float spawnFrequency = 1;
  float spawnVariation = 0;
  float offset = 0;
  int crawlerCount = 0;  // read and reset by wave scripts
  float t = 0;
  bool toTheRight = false;

  void onEnable() override;
  void onFrame() override;
};
