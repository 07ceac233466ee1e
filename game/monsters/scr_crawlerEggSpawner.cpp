/*
 * Takes crawlers from the object pool by name and places them at random within a box around the
 * spawner. One clock, t, sets the pace, and it restarts only after a successful spawn.
 */
#include "game/monsters/scr_crawlerEggSpawner.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/monsters/scr_objectPooler.h"

void scr_crawlerEggSpawner::describe(eng::TypeBuilder<scr_crawlerEggSpawner>& b) {
  b.field("ghostName", &scr_crawlerEggSpawner::ghostName)
      .field("xRange", &scr_crawlerEggSpawner::xRange)
      .field("yRange", &scr_crawlerEggSpawner::yRange)
      .field("spawnFrequency", &scr_crawlerEggSpawner::spawnFrequency)
      .field("spawnVariation", &scr_crawlerEggSpawner::spawnVariation)
      .field("offset", &scr_crawlerEggSpawner::offset)
      .field("crawlerCount", &scr_crawlerEggSpawner::crawlerCount);
}

// Starts the clock behind, so an offset of 2 puts off the first crawler by two seconds.
void scr_crawlerEggSpawner::onEnable() { t -= offset; }

void scr_crawlerEggSpawner::onFrame() {
  const eng::Vec3 here = transform().position();
  toTheRight = here.x > 0;
  t += eng::Time::delta();
  // The variation is drawn anew each frame: with 5 and 1, a spawn may come from 4 s on and is due
  // by 6 s.
  if (t <= spawnFrequency + eng::Random::range(-spawnVariation, spawnVariation)) return;
  const float x = eng::Random::range(here.x - xRange, here.x + xRange);
  const float y = eng::Random::range(here.y - yRange, here.y + yRange);
  eng::GameObject* crawler = scr_objectPooler::Spawn(ghostName, {x, y, 0}, transform().rotation());
  // t is left as it is, so the spawner soon tries again.
  if (!crawler) return;
  if (toTheRight) {
    eng::Vec3 s = crawler->transform().localScale();
    // The absolute value keeps a reused crawler that is already mirrored from being flipped back.
    s.y = -std::fabs(s.y);
    crawler->transform().setLocalScale(s);
  }
  t = 0;
  crawlerCount += 1;
}
