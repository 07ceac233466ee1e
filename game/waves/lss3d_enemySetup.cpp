/*
 * Plays a spider night as a chain of waves on one running total. The totals 2, 3, 5, 6, 11, 13,
 * 15, 17, 22 and 27 make waves of 2, 1, 2, 1, 5, 2, 2, 2, 5 and 5 spiders, so raising one
 * threshold enlarges its wave and shrinks the next.
 */
#include "game/waves/lss3d_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds S = 1;
const NightShape kShape{4,
                        {{"totalSpiders",
                          "SpidersSpawned",
                          {"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4",
                           "spiderSpawner5", "spiderSpawner6", "spiderSpawner7", "spiderSpawner8"}}}};
const std::vector<std::string> kFive{"spiderSpawner1", "spiderSpawner3", "spiderSpawner5", "spiderSpawner6",
                                     "spiderSpawner7"};

}  // namespace

void lss3d_enemySetup::describe(eng::TypeBuilder<lss3d_enemySetup>& b) { describeShape(b, kShape); }

lss3d_enemySetup::lss3d_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"spiderSpawner5", "spiderSpawner6"}).when(n(S) > 1).then(1, 1);
  block(1).switchOn({"spiderSpawner4"}).when(n(S) >= 3).then(2, 1);
  block(2).switchOn({"spiderSpawner1", "spiderSpawner3"}).when(n(S) >= 5).then(3, 2);
  block(3).switchOn({"spiderSpawner2"}).when(n(S) >= 6).then(99, 2);
  // Wave numbers are labels that then() names, so 99 can sit between 3 and 4. Its reset of -8
  // against the shape's 4 gives a pause of 12.
  block(99).switchOn(kFive).when(n(S) > 10).then(4, -8);
  block(4).switchOn({"spiderSpawner5", "spiderSpawner6"}).when(n(S) >= 13).then(5, 2);
  block(5).switchOn({"spiderSpawner1", "spiderSpawner3"}).when(n(S) >= 15).then(6, 2);
  block(6).switchOn({"spiderSpawner7", "spiderSpawner8"}).when(n(S) > 16).then(7, -4);
  block(7).switchOn(kFive).when(n(S) >= 22).then(8, -1);
  block(8)
      .switchOn({"spiderSpawner1", "spiderSpawner2", "spiderSpawner4", "spiderSpawner5", "spiderSpawner6"})
      .when(n(S) >= 27)
      .then(9, 1);
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = S});
}
