/*
 * Moves through waves 0 to 8 on the spider count alone, while a separate rule picks the floater
 * spawners from wave 1 on. The two tracks meet in the pause rules, which stop the spiders every
 * time but the floaters only in the early waves. Floater progress therefore carries over between
 * waves without delaying one.
 */
#include "game/waves/lss6d_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds S = 1, F = 2;
// SpidersSpawned has a capital S here, unlike in lss4d and lss5d, so a name copied from those
// nights would not match.
const NightShape kShape{
    4,
    {{"totalSpiders",
      "SpidersSpawned",
      {"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4", "spiderSpawner5",
       "spiderSpawner6", "spiderSpawner7", "spiderSpawner8"}},
     {"totalFloaters", "floatersSpawned", {"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"}}}};
const std::vector<std::string> kFloaters{"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"};
const std::vector<std::string> kSpiders{"spiderSpawner1", "spiderSpawner2", "spiderSpawner3",
                                        "spiderSpawner4", "spiderSpawner5", "spiderSpawner6",
                                        "spiderSpawner7", "spiderSpawner8"};
const std::vector<std::string> kFive{"spiderSpawner1", "spiderSpawner3", "spiderSpawner5", "spiderSpawner6",
                                     "spiderSpawner7"};

}  // namespace

void lss6d_enemySetup::describe(eng::TypeBuilder<lss6d_enemySetup>& b) { describeShape(b, kShape); }

// In the floater rule below, the first case that holds wins: 9 floaters keep the roaming spawner,
// 15 switch to the fixed pair, 25 switch back, and 30 stop them. The swaps also name the group to
// switch off, since from wave 3 on no pause does it.
lss6d_enemySetup::lss6d_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"spiderSpawner5", "spiderSpawner6"}).switchOff(kFloaters).when(n(S) > 3).then(1, 1);
  block(1).switchOn({"spiderSpawner4"}).when(n(S) >= 6).then(2, 0);
  block(2).switchOn({"spiderSpawner1", "spiderSpawner3"}).when(n(S) >= 10).then(3, 1);
  block(3).switchOn({"spiderSpawner2"}).when(n(S) >= 12).then(4, 0);
  // The last floater spawner stops at 30: from W3 on no pause switches it off.
  rule({waveNo > 0})
      .line({{{n(F) <= 9}, {.on = {"floaterSpawner_move"}}},
             {{n(F) <= 19}, {.on = {"floaterSpawner1", "floaterSpawner2"}, .off = {"floaterSpawner_move"}}},
             {{n(F) < 30}, {.on = {"floaterSpawner_move"}, .off = {"floaterSpawner1", "floaterSpawner2"}}},
             {{}, {.off = kFloaters}}});
  block(4).switchOn({"spiderSpawner5", "spiderSpawner6", "spiderSpawner2"}).when(n(S) > 15).then(5, 1);
  block(5).switchOn({"spiderSpawner1", "spiderSpawner3", "spiderSpawner4"}).when(n(S) >= 22).then(6, 1);
  block(6).switchOn({"spiderSpawner7", "spiderSpawner8"}).when(n(S) >= 26).then(7, -2);
  // Waves 7 and 8 share kFive and differ in their limits, 33 and 40 spiders.
  block(7).switchOn(kFive).when(n(S) > 32).then(8, -5);
  block(8).switchOn(kFive).when(n(S) >= 40).then(9, 1);
  pause().switchOff(kSpiders);
  pause().line({{{waveNo <= 2}, {.off = kFloaters}}});
  setRoam({"floaterSpawner_move", "floaterSpawner2", "floaterSpawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = S});
}
