/*
 * Sets up a night of three waves in which floater counts release crawler groups and crawler counts
 * stop them. The on and off helpers turn a condition into a one-row line, and the blocks string
 * these lines together along the two running totals. The last off line of a block marks the
 * crawler part done, which the block needs besides its floater threshold before it advances.
 */
#include "game/waves/lss5g_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{5, {topTrio(), crawlerFour()}};
const std::vector<std::string> k13{"crawlerSpawn1", "crawlerSpawn3"}, k24{"crawlerSpawn2", "crawlerSpawn4"};
const std::vector<std::string> k12{"crawlerSpawn1", "crawlerSpawn2"}, k34{"crawlerSpawn3", "crawlerSpawn4"};
const std::vector<std::string> k14{"crawlerSpawn1", "crawlerSpawn4"};
constexpr unsigned kCrawlersDone = 1;
// An event line: while `c` holds, switch `names` on (or off, marking the crawler part done).
Line on(const std::vector<std::string>& names, Cond c) { return {{std::move(c), {.on = names}}}; }
// With the default of 0 the line marks nothing. Only the last off line of a block passes
// kCrawlersDone; an earlier one would let the wave end with crawlers still to come.
Line off(const std::vector<std::string>& names, Cond c, unsigned parts = 0) {
  return {{std::move(c), {.off = names, .parts = parts}}};
}
}  // namespace

void lss5g_enemySetup::describe(eng::TypeBuilder<lss5g_enemySetup>& b) { describeShape(b, kShape); }

lss5g_enemySetup::lss5g_enemySetup() : TableNight(kShape) {
  // At F == 6 the first row takes over from the else row and sets spawner3 off with interval 4.
  // The crawlers go two by two: k13 until C is 2, k24 until 4, k13 again until 6.
  block(0)
      .line({{{n(F) > 5}, {.off = {"spawner3"}, .interval = {{"spawner3", 4}}}}, {{}, {.on = {"spawner3"}}}})
      .line(on(k13, n(C) < 2 && n(F) > 1))
      .line(off(k13, n(C) == 2 && n(F) > 1))
      .line(on(k24, between(C, 2, 3) && n(F) > 3))
      .line(off(k24, n(C) == 4 && n(F) > 3))
      .line(on(k13, between(C, 4, 5) && n(F) >= 6))
      .line(off(k13, n(C) >= 6 && n(F) >= 6, kCrawlersDone))
      .when(n(F) > 5)
      .whenDone(kCrawlersDone)
      .then(1, -4);
  // The groups overlap: at C == 12 with F at 18, the off line for k34 and the on line for k14 both
  // hold, and crawlerSpawn4 is in both. Keep the off line ahead of the on line.
  block(1)
      .interval("spawner3", 3)
      .onIf({"spawner3"}, n(F) <= 17)
      .line(on(k12, between(C, 6, 8) && n(F) > 9))
      .line(off(k12, n(C) == 9 && n(F) > 9))
      .line(on(k34, between(C, 9, 11) && n(F) > 13))
      .line(off(k34, n(C) == 12 && n(F) > 13))
      .line(on(k14, between(C, 12, 14) && n(F) >= 18))
      .line(off(k14, {n(C) >= 15}, kCrawlersDone))
      .when(n(F) > 17)
      .whenDone(kCrawlersDone)
      .then(2, -4);
  // From C == 19 on the crawler lines no longer look at F, so k24 runs to 22 and k13 to 26
  // whatever the floaters do. Advancing still needs 32 floaters.
  block(2)
      .onIf({"spawner3"}, n(F) < 32)
      .line({{{n(F) < 23}, {.interval = {{"spawner3", 1.5f}}}},
             {{n(F) < 26}, {.interval = {{"spawner3", 4}}}},
             {{}, {.interval = {{"spawner3", 3}}}}})
      .line(on(k13, between(C, 15, 18) && n(F) > 23))
      .line(off(k13, n(C) == 19 && n(F) > 23))
      .line(on(k24, between(C, 19, 21)))
      .line(off(k24, {n(C) == 22}))
      .line(on(k13, between(C, 22, 25)))
      .line(off(k13, {n(C) >= 26}, kCrawlersDone))
      .when(n(F) >= 32)
      .whenDone(kCrawlersDone)
      .then(3, 0);
  setRoam({"spawner3", "spawner1", "spawner2", false, false});
  setCascade({.x = 21, .secondCmp = Cmp::Eq, .y = 25, .kinds = F | C});
}
