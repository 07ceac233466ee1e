/*
 * Lets the floater count open crawler groups and the crawler count close them, so the two kinds
 * advance in step through waves 0 to 2. The onIf entries switch a group on and the line entries
 * switch it off again; the last line of a wave also marks the crawler part as done. A wave passes
 * once that mark is set and its floater limit is reached.
 */
#include "game/waves/lss5b_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{5,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawner3"}},
                         {"totalCrawlers",
                          "crawlersSpawned",
                          {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"}}}};
const std::vector<std::string> k13{"crawlerSpawn1", "crawlerSpawn3"}, k24{"crawlerSpawn2", "crawlerSpawn4"};
constexpr unsigned kCrawlersDone = 1;

}  // namespace

void lss5b_enemySetup::describe(eng::TypeBuilder<lss5b_enemySetup>& b) { describeShape(b, kShape); }

lss5b_enemySetup::lss5b_enemySetup() : TableNight(kShape) {
  // k13 comes on at 2 floaters and goes off at 2 crawlers, k24 comes on at 4 and goes off at 4,
  // then k13 returns at 6 floaters and its sixth crawler sets kCrawlersDone.
  block(0)
      .onIf({"spawner3"}, n(F) <= 5)
      .onIf(k13, n(C) == 0 && n(F) > 1)
      .line({{n(C) == 2 && n(F) > 1, {.off = k13}}})
      .onIf(k24, n(C) == 2 && n(F) > 3)
      .line({{n(C) == 4 && n(F) > 3, {.off = k24}}})
      .onIf(k13, n(C) == 4 && n(F) >= 6)
      .line({{n(C) >= 6 && n(F) >= 6, {.off = k13, .parts = kCrawlersDone}}})
      .when(n(F) > 5)
      .whenDone(kCrawlersDone)
      .then(1, 1);
  // The crawler ranges leave gaps: at 9 neither the on range nor the off range of k13 holds, so
  // neither event touches the pair.
  block(1)
      .interval("spawner3", 3)
      .onIf({"spawner3"}, n(F) <= 17)
      .onIf(k13, between(C, 6, 8) && n(F) > 9)
      .line({{between(C, 10, 12) && n(F) > 9, {.off = k13}}})
      .onIf(k24, between(C, 10, 12) && n(F) > 13)
      .line({{between(C, 14, 16) && n(F) > 13, {.off = k24}}})
      .onIf(k13, between(C, 14, 16) && n(F) >= 18)
      .line({{{n(C) >= 18}, {.off = k13, .parts = kCrawlersDone}}})
      .when(n(F) > 17)
      .whenDone(kCrawlersDone)
      .then(2, 2);
  // In the interval line the first case that holds wins: 24 floaters miss the first and get 4, and
  // from 26 on the empty case gives 2.
  block(2)
      .onIf({"spawner3"}, n(F) < 32)
      .line({{{n(F) < 23}, {.interval = {{"spawner3", 1.5f}}}},
             {{n(F) < 26}, {.interval = {{"spawner3", 4}}}},
             {{}, {.interval = {{"spawner3", 2}}}}})
      .onIf({"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}, between(C, 18, 21) && n(F) > 23)
      .line({{between(C, 23, 25) && n(F) > 23, {.off = {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}}}})
      .onIf(k24, between(C, 23, 25))
      .line({{between(C, 26, 29), {.on = k13, .off = k24}}})
      .line({{{n(C) >= 30}, {.off = k13, .parts = kCrawlersDone}}})
      .when(n(F) >= 32)
      .whenDone(kCrawlersDone)
      .then(3, 0);
  setRoam({"spawner3", "spawner1", "spawner2", false, false});
}

void lss5b_enemySetup::dropStep() {
  const int s = count(F | C);
  oneShot(s > 20, 2);
  // Repeats on the following frames until the budget is gone.
  if (s > 44 && powerUpCount > 0) {
    drop();
    // drop() leaves the count as it is, so this subtraction is what ends the repeats.
    powerUpCount -= 1;
  }
}
