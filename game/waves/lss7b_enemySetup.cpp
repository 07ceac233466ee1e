/*
 * Plays waves 0 to 5 as two phases, floaters first and crawlers after, and wave 6 as a longer
 * finale. floatersThenCrawlers builds the switching line, when tests both running totals, and
 * thenOff stops the crawlers as the wave passes. The limits are totals for the night, so each
 * block's numbers must stay above those of the block before.
 */
#include "game/waves/lss7b_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{
    4,
    {{"totalFloaters",
      "floaterSpawned",
      {"spawner1", "spawner2", "spawner3", "spawner4", "spawner5", "spawner6", "spawner7"}},
     {"totalCrawlers",
      "crawlersSpawned",
      {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4", "crawlerSpawn5", "crawlerSpawn6",
       "crawlerSpawn7", "crawlerSpawn8"}}}};
const std::vector<std::string> k123{"spawner1", "spawner2", "spawner3"},
    k456{"spawner4", "spawner5", "spawner6"};

// While F passes `fLimit` the floaters are on; past it `floatersOff` go off and the crawlers come
// until C passes its limit; then those go off and the wave advances.
Line floatersThenCrawlers(Test floatersLeft, std::vector<std::string> floaters,
                          std::vector<std::string> floatersOff, std::vector<std::string> crawlers) {
  // The empty second case is reached only when the floater test fails, which keeps crawlers back
  // until then. The lists are taken by value, so moving from them leaves the caller's c0 whole for
  // thenOff.
  return {{{std::move(floatersLeft)}, {.on = std::move(floaters)}},
          {{}, {.on = std::move(crawlers), .off = std::move(floatersOff)}}};
}

}  // namespace

void lss7b_enemySetup::describe(eng::TypeBuilder<lss7b_enemySetup>& b) { describeShape(b, kShape); }

lss7b_enemySetup::lss7b_enemySetup() : TableNight(kShape) {
  const std::vector<std::string> c0{"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"};
  // Up to 3 floaters spawner1 and spawner3 are on; the fourth switches k123 off and c0 on, and the
  // third crawler ends the wave.
  block(0)
      .line(floatersThenCrawlers(n(F) <= 3, {"spawner1", "spawner3"}, k123, c0))
      .when(n(F) > 3 && n(C) > 2)
      .thenOff(c0)
      .then(1, -4);
  const std::vector<std::string> c1{"crawlerSpawn4", "crawlerSpawn5", "crawlerSpawn6"};
  block(1)
      .line(floatersThenCrawlers(n(F) <= 7, {"spawner4", "spawner5"}, k456, c1))
      .when(n(F) > 7 && n(C) > 5)
      .thenOff(c1)
      .then(2, -4);
  const std::vector<std::string> c2{"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn4"};
  block(2)
      .line(floatersThenCrawlers(n(F) <= 11, {"spawner2"}, k123, c2))
      .when(n(F) > 11 && n(C) > 8)
      .thenOff(c2)
      .then(3, -3);
  const std::vector<std::string> c3{"crawlerSpawn3", "crawlerSpawn5", "crawlerSpawn6"};
  block(3)
      .line(floatersThenCrawlers(n(F) <= 15, {"spawner1", "spawner3"}, k123, c3))
      .when(n(F) > 15 && n(C) > 11)
      .thenOff(c3)
      .then(4, -3);
  const std::vector<std::string> c4{"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4",
                                    "crawlerSpawn7"};
  block(4)
      .line(floatersThenCrawlers(n(F) < 20, {"spawner6"}, k456, c4))
      .when(n(F) >= 20 && n(C) > 16)
      .thenOff(c4)
      .then(5, -3);
  // Reuses c1 from wave 1 for both the line and thenOff; change the two together, or a crawler
  // spawner may be left on.
  block(5)
      .line(floatersThenCrawlers(n(F) <= 23, k123, k123, c1))
      .when(n(F) > 23 && n(C) >= 20)
      .thenOff(c1)
      .then(6, -2);
  const std::vector<std::string> c6{"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn4", "crawlerSpawn7",
                                    "crawlerSpawn8"};
  const std::vector<std::string> f6{"spawner1", "spawner2", "spawner7"};
  // Three phases: with 20 crawlers and 28 floaters both groups are on, at 29 floaters f6 goes off
  // while c6 carries on, and at 28 crawlers c6 goes off and seven floater spawners run until 32.
  // Stopping f6 early leaves floaters for that last phase.
  block(6)
      .onIf(c6, n(C) < 28)
      .line({{n(C) < 28 && n(F) <= 28, {.on = f6}}, {{n(C) < 28}, {.off = f6}}})
      .line({{n(C) >= 28 && n(F) < 32,
              {.on = {"spawner1", "spawner2", "spawner3", "spawner4", "spawner5", "spawner6", "spawner7"},
               .off = c6}}})
      .when(n(C) >= 28 && n(F) >= 32)
      .then(7, -1);
  setRoam({"spawner7", "spawner4", "spawner1", true, false});
}

void lss7b_enemySetup::dropStep() {
  // Adds both kinds, so 12 floaters and 8 crawlers already meet the first limit of 20.
  const int s = count(F | C);
  oneShot(s >= 20, 2);
  oneShot(s > 44, 1);
}
