/*
 * Paces a night by its spider count and brings floaters in from wave 2 on. The first number in
 * then picks the next block, so the waves run 0, 1, 7, 2, 3, 4, 5, 6, and 6 has no block. Waves 2,
 * 4 and 5 wait for both counts, the others for spiders alone.
 */
#include "game/waves/lss4d_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds S = 1, F = 2;
const NightShape kShape{4,
                        {{"totalSpiders",
                          "spidersSpawned",
                          {"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4"}},
                         {"totalFloaters",
                          "floatersSpawned",
                          {"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"},
                          false}}};
const std::vector<std::string> kFloaters{"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"};
const std::vector<std::string> kSpiders{"spiderSpawner1", "spiderSpawner2", "spiderSpawner3",
                                        "spiderSpawner4"};

}  // namespace

void lss4d_enemySetup::describe(eng::TypeBuilder<lss4d_enemySetup>& b) { describeShape(b, kShape); }

lss4d_enemySetup::lss4d_enemySetup() : TableNight(kShape) {
  block(0).onIf({"spiderSpawner1", "spiderSpawner2"}, n(S) <= 1).when(n(S) > 1).then(1, 1);
  block(1).switchOn(kSpiders).when(n(S) >= 6).then(7, 2);
  block(7).switchOn({"spiderSpawner1", "spiderSpawner4"}).when(n(S) >= 9).then(2, 2);
  // The two onIf tests are the opposites of the two halves of when, so a waiting wave still has a
  // spawner to switch on: at 10 spiders and 5 floaters the floater test holds, at 9 and 6 the
  // spider test. Lower one onIf limit alone and the wave can wait for enemies that nothing sends.
  block(2)
      .onIf({"floaterSpawner_move"}, n(F) < 6)
      .onIf({"spiderSpawner2", "spiderSpawner3"}, n(S) <= 9)
      .when(n(S) >= 10 && n(F) >= 6)
      .then(3, -1);
  block(3).switchOn({"spiderSpawner1", "spiderSpawner4"}).when(n(S) >= 12).then(4, 0);
  block(4)
      .onIf({"floaterSpawner1", "floaterSpawner2"}, n(F) <= 11)
      .onIf({"spiderSpawner1", "spiderSpawner4"}, n(S) <= 13)
      .when(n(S) >= 14 && n(F) >= 12)
      .then(5, 2);
  block(5)
      .onIf({"floaterSpawner1", "floaterSpawner2"}, n(F) <= 17)
      .onIf({"spiderSpawner2", "spiderSpawner3"}, n(S) <= 17)
      .when(n(S) > 17 && n(F) > 17)
      .then(6, 1);
  setRoam({"floaterSpawner_move", "floaterSpawner2", "floaterSpawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = S});
}
