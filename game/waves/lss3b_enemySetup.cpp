/*
 * Alternates two crawler pairs beside a rising cap on floaters. Only the crawler total ends a
 * wave, so floaters not yet sent carry over into the next cap.
 */
#include "game/waves/lss3b_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{4,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawner3"}},
                         {"totalCrawlers",
                          "crawlersSpawned",
                          {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"}}}};
const std::vector<std::string> kA{"crawlerSpawn1", "crawlerSpawn3"}, kB{"crawlerSpawn2", "crawlerSpawn4"};

}  // namespace

void lss3b_enemySetup::describe(eng::TypeBuilder<lss3b_enemySetup>& b) { describeShape(b, kShape); }

lss3b_enemySetup::lss3b_enemySetup() : TableNight(kShape) {
  // Restarts the count at -10 against the shape's 4, a pause of 14; from wave 2 on the pauses
  // shrink to 12, 10 and 8.
  block(0).switchOn(kA).onWhile({"spawner3"}, n(F) < 2).when(n(C) > 3).then(1, -10);
  block(1).onWhile({"spawner3"}, n(F) < 4).onIf(kB, n(C) < 8).when(n(C) >= 8).thenOff(kB).then(2, -10);
  block(2).onWhile({"spawner3"}, n(F) < 7).onIf(kA, n(C) < 12).when(n(C) >= 12).thenOff(kA).then(3, -8);
  block(3).onWhile({"spawner3"}, n(F) < 10).onIf(kB, n(C) < 16).when(n(C) >= 16).thenOff(kB).then(4, -6);
  block(4).onWhile({"spawner3"}, n(F) < 14).onIf(kA, n(C) < 22).when(n(C) >= 22).thenOff(kA).then(5, -4);
  // Without an exit this wave is the last; its conditions close at 18 floaters and 28 crawlers.
  block(5).onWhile({"spawner3"}, n(F) < 18).onWhile(kB, n(C) < 28);
  setRoam({"spawner3", "spawner2", "spawner1", true, false});
  setCascade({.x = 21, .secondCmp = Cmp::Eq, .y = 25, .kinds = F | C});
}
