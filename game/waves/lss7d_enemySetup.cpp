/*
 * Builds a night whose waves are paced by spiders alone, with floaters run beside them. The blocks
 * chain from wave 0 to wave 9 by spider count, while a separate rule picks the floater spawners
 * from the wave number and the floater count. Pause rules then decide which spawners stop between
 * waves.
 */
#include "game/waves/lss7d_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds S = 1, F = 2;
const NightShape kShape{4,
                        {{"totalSpiders",
                          "spidersSpawned",
                          {"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4",
                           "spiderSpawner5", "spiderSpawner6", "spiderSpawner7", "spiderSpawner8"}},
                         {"totalFloaters",
                          "floatersSpawned",
                          {"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"},
                          false}}};
// These lists repeat the names in kShape and must change with them, or a switch-off would miss a
// spawner.
const std::vector<std::string> kFloaters{"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"};
const std::vector<std::string> kSpiders{"spiderSpawner1", "spiderSpawner2", "spiderSpawner3",
                                        "spiderSpawner4", "spiderSpawner5", "spiderSpawner6",
                                        "spiderSpawner7", "spiderSpawner8"};

}  // namespace

void lss7d_enemySetup::describe(eng::TypeBuilder<lss7d_enemySetup>& b) { describeShape(b, kShape); }

lss7d_enemySetup::lss7d_enemySetup() : TableNight(kShape) {
  // The limits are running totals, not counts per wave: this wave ends at 4 spiders, the next at
  // 5, so wave 1 adds just one.
  block(0).switchOn({"spiderSpawner1", "spiderSpawner6"}).when(n(S) > 3).then(1, 2);
  block(1).switchOn({"spiderSpawner4"}).when(n(S) >= 5).then(2, 2);
  block(2).switchOn({"spiderSpawner5", "spiderSpawner3"}).when(n(S) >= 9).then(3, 2);
  block(3).switchOn({"spiderSpawner2"}).when(n(S) >= 10).then(4, -3);
  // The first case that holds is used. In wave 3 with 10 floaters, the first two fail and 10 < 20
  // leaves only the moving spawner on; at 20 all three go off.
  rule({}).line(
      {{{waveNo <= 2}, {.off = kFloaters}},
       {{n(F) <= 7}, {.on = {"floaterSpawner1", "floaterSpawner2"}, .off = {"floaterSpawner_move"}}},
       {{n(F) < 20}, {.on = {"floaterSpawner_move"}, .off = {"floaterSpawner1", "floaterSpawner2"}}},
       {{}, {.off = kFloaters}}});
  block(4).switchOn({"spiderSpawner2", "spiderSpawner6"}).when(n(S) > 11).then(5, 2);
  block(5).switchOn({"spiderSpawner1", "spiderSpawner3"}).when(n(S) >= 14).then(6, 2);
  block(6).switchOn({"spiderSpawner1", "spiderSpawner8"}).when(n(S) >= 16).then(7, -2);
  block(7).switchOn({"spiderSpawner7", "spiderSpawner3", "spiderSpawner5"}).when(n(S) >= 20).then(8, 1);
  block(8).switchOn({"spiderSpawner3", "spiderSpawner7"}).when(n(S) > 23).then(9, 1);
  pause().switchOff(kSpiders);
  pause().line({{{waveNo <= 2}, {.off = kFloaters}}});
  setRoam({"floaterSpawner_move", "floaterSpawner2", "floaterSpawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = S});
}
