/*
 * Counts time while enabled and takes one crawler from the pool at a random point around itself
 * whenever the wait is over. crawlerCount goes up only for crawlers really sent.
 */
#include "game/monsters/scr_crawlerEggSpawner.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "game/monsters/MonsterContract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/monsters/scr_objectPooler.h"

void scr_crawlerEggSpawner::describe(eng::TypeBuilder<scr_crawlerEggSpawner>& b) {
  b.field("ghostName", &scr_crawlerEggSpawner::ghostName)
      .namesKey("pool tag")
      .field("xRange", &scr_crawlerEggSpawner::xRange)
      .range(0.0, monsters::kMaxSpawnReach)
      .field("yRange", &scr_crawlerEggSpawner::yRange)
      .range(0.0, monsters::kMaxSpawnReach)
      .field("spawnFrequency", &scr_crawlerEggSpawner::spawnFrequency)
      .range(0.0, monsters::kMaxSpawnSeconds)
      .field("spawnVariation", &scr_crawlerEggSpawner::spawnVariation)
      .range(0.0, monsters::kMaxSpawnSeconds)
      .field("offset", &scr_crawlerEggSpawner::offset)
      .range(-monsters::kMaxSpawnSeconds, monsters::kMaxSpawnSeconds)
      .field("crawlerCount", &scr_crawlerEggSpawner::crawlerCount);
}

// A positive offset delays the next crawler: with t at 0, a frequency of 3 and an offset of 1, it
// comes after about 4 seconds.
void scr_crawlerEggSpawner::onEnable() { t -= offset; }

void scr_crawlerEggSpawner::onFrame() {
  const eng::Vec3 here = transform().position();
  toTheRight = here.x > 0;
  t += eng::Time::delta();
  // The variation is drawn anew each frame: 3 with a variation of 1 never fires before 2 seconds.
  if (t <= spawnFrequency + eng::Random::range(-spawnVariation, spawnVariation)) return;
  const float x = eng::Random::range(here.x - xRange, here.x + xRange);
  const float y = eng::Random::range(here.y - yRange, here.y + yRange);
  eng::GameObject* crawler = scr_objectPooler::Spawn(ghostName, {x, y, 0}, transform().rotation());
  // Leaves t alone, so an empty result is tried again next frame.
  if (!crawler) return;
  if (toTheRight) {
    eng::Vec3 s = crawler->transform().localScale();
    // Forced negative, not flipped, so an already mirrored crawler stays mirrored.
    s.y = -std::fabs(s.y);
    crawler->transform().setLocalScale(s);
  }
  t = 0;
  crawlerCount += 1;
}
