/*
 * Mixes floaters and crawlers, with both running totals deciding when a wave ends. The first two
 * blocks wait for both kinds; the last caps each kind separately and has no exit.
 */
#include "game/waves/lss2b_enemySetup.h"

namespace {
using namespace waves;
// One bit per kind, in the order of the kinds in kShape, so F | C names both.
constexpr Kinds F = 1, C = 2;
const NightShape kShape{4,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawner3"}},
                         {"totalCrawlers",
                          "crawlersSpawned",
                          {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"}}}};
const std::vector<std::string> kCrawlers{"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"};

}  // namespace

void lss2b_enemySetup::describe(eng::TypeBuilder<lss2b_enemySetup>& b) { describeShape(b, kShape); }

lss2b_enemySetup::lss2b_enemySetup() : TableNight(kShape) {
  // A floater must be out before the crawler spawners are asked for; the wave ends with at least
  // one floater and four crawlers.
  block(0)
      .line({{{n(F) == 0}, {.on = {"spawner3"}}}, {{}, {.off = {"spawner3"}}}})
      .onIf({"crawlerSpawn1", "crawlerSpawn2"}, n(F) > 0 && n(C) <= 3)
      .when(n(F) > 0 && n(C) > 3)
      .then(1, 0);
  block(1)
      .onWhile({"spawner3"}, n(F) <= 2)
      .line({{{n(C) <= 7}, {.on = {"crawlerSpawn1", "crawlerSpawn4"}}}, {{}, {.off = kCrawlers}}})
      .when(n(F) > 2 && n(C) > 7)
      .then(2, 0);
  block(2).onWhile({"spawner3"}, n(F) < 6).onWhile(kCrawlers, n(C) < 14);
  setRoam({"spawner3", "spawner1", "spawner2", false, false});
  setCascade({.x = 21, .secondCmp = Cmp::Eq, .y = 25, .kinds = F | C});
}
