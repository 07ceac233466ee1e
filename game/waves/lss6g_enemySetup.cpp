/*
 * Sets up three waves, each made of a floater line and a crawler line that mark their own part
 * done. A wave advances when both marks are set, so the slower kind decides. The floater lines
 * come from one helper with three limits, and the first limit of a wave equals the last of the
 * wave before, 8 and then 18.
 */
#include "game/waves/lss6g_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{5, {topTrio(), crawlerFour()}};
constexpr unsigned kFloatersDone = 1, kCrawlersDone = 2;
const std::vector<std::string> kSides{"spawner1", "spawner2"};

// A floater part (a, b, c): below a nothing; the middle spawner up to b, the two side ones up to
// c; done outside a..c.
Line floaterPart(int a, int b, int c) {
  // Rows are read from the top, so each needs only its upper limit. With (8, 12, 18), F == 10
  // gives the middle spawner, F == 14 the sides, and F == 18 falls through to the last row. With a
  // at 0 this first row cannot hold.
  return {{{n(F) < a}, {.off = kSides, .parts = kFloatersDone}},
          {{n(F) < b}, {.on = {"spawner3"}}},
          {{n(F) < c}, {.on = kSides, .off = {"spawner3"}}},
          {{}, {.off = kSides, .parts = kFloatersDone}}};
}
}  // namespace

void lss6g_enemySetup::describe(eng::TypeBuilder<lss6g_enemySetup>& b) { describeShape(b, kShape); }

lss6g_enemySetup::lss6g_enemySetup() : TableNight(kShape) {
  const std::vector<std::string> c14{"crawlerSpawn1", "crawlerSpawn4"}, c23{"crawlerSpawn2", "crawlerSpawn3"};
  block(0)
      .line(floaterPart(0, 4, 8))
      .line({{{n(C) < 6}, {.on = c14}}, {{}, {.off = c14, .parts = kCrawlersDone}}})
      .whenDone(kFloatersDone | kCrawlersDone)
      .then(1, 0);
  block(1)
      .line(floaterPart(8, 12, 18))
      .line({{between(C, 6, 11), {.on = c23}}, {{}, {.off = c23, .parts = kCrawlersDone}}})
      .whenDone(kFloatersDone | kCrawlersDone)
      .then(2, 0);
  // One crawler spawner works from C == 12 to 15 and three from 16 to 21; at 22 all three go off
  // and the part is done.
  block(2)
      .line(floaterPart(18, 24, 30))
      .line({{between(C, 12, 15), {.on = {"crawlerSpawn3"}}},
             {between(C, 16, 21), {.on = {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}}},
             {{}, {.off = {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}, .parts = kCrawlersDone}}})
      .whenDone(kFloatersDone | kCrawlersDone)
      .then(3, 0);
  setRoam({"spawner3", "spawner1", "spawner2", false, false});
  setCascade({.x = 21, .secondCmp = Cmp::Eq, .y = 25, .kinds = F | C});
}
