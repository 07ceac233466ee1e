/*
 * Plays a night of spiders as a chain of waves tested against one running total, so a wave's size
 * is its threshold minus the one before. It climbs through the five spawners one spider at a time,
 * sends two groups of four, walks back down the spawners, and ends on two waves of five.
 */
#include "game/waves/lss2d_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds S = 1;
const NightShape kShape{
    4,
    {{"totalSpiders",
      "SpidersSpawned",
      {"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4", "spiderSpawner5"}}}};
const std::vector<std::string> kFour{"spiderSpawner1", "spiderSpawner2", "spiderSpawner4", "spiderSpawner5"};

}  // namespace

void lss2d_enemySetup::describe(eng::TypeBuilder<lss2d_enemySetup>& b) { describeShape(b, kShape); }

lss2d_enemySetup::lss2d_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"spiderSpawner1"}).when(n(S) > 0).then(1, 1);
  block(1).switchOn({"spiderSpawner2"}).when(n(S) > 1).then(2, 2);
  block(2).switchOn({"spiderSpawner3"}).when(n(S) >= 3).then(3, 3);
  block(3).switchOn({"spiderSpawner4"}).when(n(S) >= 4).then(4, 3);
  block(4).switchOn({"spiderSpawner5"}).when(n(S) >= 5).then(5, -1);
  // The total goes from 5 to 9 here and on to 13 in wave 14, with spiderSpawner3 resting.
  block(5).switchOn(kFour).when(n(S) >= 9).then(14, -3);
  block(14).switchOn(kFour).when(n(S) >= 13).then(6, 0);
  block(6).switchOn({"spiderSpawner5"}).when(n(S) >= 14).then(7, 1);
  block(7).switchOn({"spiderSpawner4"}).when(n(S) >= 15).then(8, 1);
  block(8).switchOn({"spiderSpawner3"}).when(n(S) >= 16).then(9, 1);
  block(9).switchOn({"spiderSpawner2"}).when(n(S) > 16).then(10, 1);
  block(10).switchOn({"spiderSpawner1"}).when(n(S) >= 18).then(11, -1);
  block(11)
      .switchOn({"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4", "spiderSpawner5"})
      .when(n(S) >= 23)
      .then(12, 1);
  // Hands over to 13, a number with no block, so the table ends at 28 spiders.
  block(12)
      .switchOn({"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4", "spiderSpawner5"})
      .when(n(S) >= 28)
      .then(13, -4);
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = S});
}
