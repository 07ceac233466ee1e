/*
 * Runs floaters and crawlers side by side, with a quota for each kind and a wave that ends only
 * when both are met. The quotas are 6 and 3, 12 and 9, then 24 and 15, floaters first.
 */
#include "game/waves/lss4b_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{4,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawner3"}},
                         {"totalCrawlers",
                          "crawlersSpawned",
                          {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"}}}};

}  // namespace

// The constant is filled in at program start-up, so another file's global initialiser must not
// rely on it.
const waves::NightShape& lss4b_enemySetup::shape() { return kShape; }

void lss4b_enemySetup::describe(eng::TypeBuilder<lss4b_enemySetup>& b) { describeShape(b, kShape); }

lss4b_enemySetup::lss4b_enemySetup() : TableNight(kShape) {
  // A kind that reaches its quota first is no longer asked for while the other catches up.
  block(0)
      .onIf({"spawner3"}, n(F) <= 5)
      .onIf({"crawlerSpawn1", "crawlerSpawn2"}, n(C) < 3)
      .when(n(F) > 5 && n(C) >= 3)
      .then(1, 0);
  block(1)
      .onIf({"spawner1", "spawner3"}, n(F) < 12)
      .onIf({"crawlerSpawn1", "crawlerSpawn2"}, n(C) < 9)
      .when(n(F) >= 12 && n(C) >= 9)
      .then(2, 0);
  block(2)
      .onIf({"spawner1", "spawner2"}, n(F) < 24)
      .onIf({"crawlerSpawn3", "crawlerSpawn4"}, n(C) < 15)
      .when(n(F) >= 24 && n(C) >= 15)
      .then(1, 0);
  setRoam({"spawner3", "spawner1", "spawner2", false, false});
  setCascade({.x = 21, .secondCmp = Cmp::Gt, .y = 24, .kinds = F | C});
}
