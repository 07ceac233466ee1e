/*
 * Splits its waves into a floater part and a crawler part that finish independently. Line cases
 * choose the spawners from the running counts and set a bit when a part is over; whenDone holds
 * the wave until the bits it names are set. Waves 2 and 3 rely on those bits alone, wave 1 on
 * plain counts, and wave 0 on one of each. dropStep runs beside the waves on the sum of both
 * counts.
 */
#include "game/waves/lss6b_enemySetup.h"

#include "engine/core/Random.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{3,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawner3"}},
                         {"totalCrawlers",
                          "crawlersSpawned",
                          {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"}}}};
// Separate bits, because waves 2 and 3 wait for both joined with |.
constexpr unsigned kFloatersDone = 1, kCrawlersDone = 2;
const std::vector<std::string> kOuter{"spawner1", "spawner2"};

}  // namespace

void lss6b_enemySetup::describe(eng::TypeBuilder<lss6b_enemySetup>& b) { describeShape(b, kShape); }

lss6b_enemySetup::lss6b_enemySetup() : TableNight(kShape) {
  block(0)
      .line({{{n(F) < 4}, {.on = {"spawner3"}}},
             {{n(F) <= 7}, {.on = kOuter, .off = {"spawner3"}}},
             {{}, {.off = kOuter, .parts = kFloatersDone}}})
      .onIf({"crawlerSpawn1", "crawlerSpawn4"}, n(C) < 6)
      .when(n(C) >= 6)
      .whenDone(kFloatersDone)
      .then(1, 0);
  block(1)
      .onIf({"spawner1", "spawner2", "spawner3"}, n(F) < 13)
      .onIf({"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}, n(C) < 9)
      .when(n(F) >= 13 && n(C) >= 9)
      .then(2, 0);
  // The first case that holds wins, so the two ending cases must stay on top: 14 floaters pass
  // them by and get spawner3, 18 fall through to the outer pair, and 22 end the part.
  block(2)
      .line({{{n(F) <= 11}, {.off = kOuter, .parts = kFloatersDone}},
             {{n(F) > 21}, {.off = kOuter, .parts = kFloatersDone}},
             {{n(F) <= 15}, {.on = {"spawner3"}}},
             {{}, {.on = kOuter, .off = {"spawner3"}}}})
      .line({{between(C, 9, 14), {.on = {"crawlerSpawn2", "crawlerSpawn3"}}},
             {{}, {.off = {"crawlerSpawn2", "crawlerSpawn3"}, .parts = kCrawlersDone}}})
      .whenDone(kFloatersDone | kCrawlersDone)
      .then(3, 1);
  // For crawlers, 16 reach the empty case and use crawlerSpawn3 alone, 20 use three spawners, and
  // 25 end the part. The > 24 case must stay above >= 19, which would also match 25.
  block(3)
      .line({{{n(F) <= 21}, {.off = kOuter, .parts = kFloatersDone}},
             {{n(F) > 33}, {.off = kOuter, .parts = kFloatersDone}},
             {{n(F) <= 27}, {.on = {"spawner3"}}},
             {{}, {.on = kOuter, .off = {"spawner3"}}}})
      .line({{{n(C) < 15},
              {.off = {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}, .parts = kCrawlersDone}},
             {{n(C) > 24},
              {.off = {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}, .parts = kCrawlersDone}},
             {{n(C) >= 19}, {.on = {"crawlerSpawn3", "crawlerSpawn1", "crawlerSpawn2"}}},
             {{}, {.on = {"crawlerSpawn3"}}}})
      .whenDone(kFloatersDone | kCrawlersDone)
      .then(4, 0);
  setRoam({"spawner3", "spawner1", "spawner2", false, false});
}

void lss6b_enemySetup::dropStep() {
  const int s = count(F | C);
  // A failed roll sets the count to 3, which closes this step but still passes the > 1 test of the
  // next one.
  if (s == 25 && powerUpCount == 2) {
    // A drop leaves the count as it is, so this can drop again while S stays 25.
    if (eng::Random::range(0, 10) > 3)
      drop();
    else
      powerUpCount = 3;
  }
  if (s > 44 && powerUpCount > 1) {
    // Brings a 3 back to 2 before the roll. A failed roll leaves 2, so later frames roll again
    // until a drop sets 1 and closes the step.
    powerUpCount = 2;
    if (eng::Random::range(0, 10) > 2) {
      drop();
      powerUpCount = 1;
    }
  }
}
