/*
 * Fills the wave table with four crawler waves. Their limits are tested against the running
 * crawler count, so each wave carries on from where the last one stopped.
 */
#include "game/waves/lss1b_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{3,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawner3"}},
                         {"totalCrawlers", "crawlersSpawned", {"crawlerSpawn1", "crawlerSpawn2"}}}};
const std::vector<std::string> kBoth{"crawlerSpawn1", "crawlerSpawn2"};

}  // namespace

void lss1b_enemySetup::describe(eng::TypeBuilder<lss1b_enemySetup>& b) { describeShape(b, kShape); }

lss1b_enemySetup::lss1b_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"crawlerSpawn1"}).when(n(C) > 2).then(1, 0);
  block(1).switchOn({"crawlerSpawn2"}).when(n(C) > 5).then(2, 0);
  block(2).onIf(kBoth, n(C) < 10).when(n(C) >= 10).thenOff(kBoth).then(3, -1);
  // With no advance, the night stays in wave 3, where both spawners go off once sixteen crawlers
  // are counted.
  block(3).onWhile(kBoth, n(C) < 16);
  setRoam({"spawner3", "spawner1", "spawner2", false, true});
  setCascade({.x = 13, .secondCmp = Cmp::Eq, .y = 14, .kinds = F | C});
}
