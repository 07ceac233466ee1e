/*
 * Builds a night as a table of numbered waves, each switching spawners on until enough monsters
 * have come. The constructor only declares the blocks, and dropStep() ties the drops to the
 * floater count. describe() and the constructor share kShape, so the spawner names there must
 * match those in the blocks.
 */
#include "game/waves/lss7c_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, Z = 2, C = 4;
const NightShape kShape{4,
                        {{"totalFloaters",
                          "floaterSpawned",
                          {"spawner1", "spawner2", "spawnerTop1", "spawnerTop2", "spawnerRandom"}},
                         {"totalFreezers", "freezersSpawned", {"freezSpawner1", "freezSpawner2"}},
                         {"totalCrawlers", "crawlerSpawned", {"crawlerSpawner1", "crawlerSpawner2"}, false}},
                        -1};

}  // namespace

void lss7c_enemySetup::describe(eng::TypeBuilder<lss7c_enemySetup>& b) { describeShape(b, kShape); }

lss7c_enemySetup::lss7c_enemySetup() : TableNight(kShape) {
  const std::vector<std::string> freezers{"freezSpawner1", "freezSpawner2"};
  const std::vector<std::string> crawlers{"crawlerSpawner1", "crawlerSpawner2"};
  const std::vector<std::string> three{"spawner1", "spawner2", "spawnerRandom"};
  block(-1).switchOn({"freezSpawner1"}).when(n(Z) > 0).thenOff(freezers).then(1, -2);
  // Played after wave 1 although written before it: then() names the next wave, so play runs -1,
  // 1, 2, 3 and on to 7.
  block(2).switchOn({"freezSpawner2"}).when(n(Z) > 1).thenOff(freezers).then(3, 0);
  // Only floaters end this wave, at the seventh; the crawlers' own limit of two never holds it up.
  block(1).onWhile(crawlers, n(C) <= 1).switchOn({"spawnerRandom"}).when(n(F) > 6).then(2, -2);
  block(3).onWhile(crawlers, n(C) <= 3).switchOn({"spawner1", "spawner2"}).when(n(F) > 16).then(4, -3);
  block(4).onWhile(crawlers, n(C) <= 7).switchOn(three).when(n(F) >= 26).then(5, -4);
  block(5).switchOn(freezers).when(n(Z) >= 4).thenOff(freezers).then(6, -6);
  block(6).onWhile(crawlers, n(C) <= 7).switchOn(three).when(n(F) > 35).then(7, -3);
  setRoam({"spawnerRandom", "spawner2", "spawner1", true, false});
}

void lss7c_enemySetup::dropStep() {
  // Each a certain drop.
  oneShot(count(F) > 9, 3);
  oneShot(count(F) >= 30, 2);
  oneShot(count(F) >= 50, 1);
}
