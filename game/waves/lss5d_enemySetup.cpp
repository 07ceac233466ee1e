/*
 * Keeps two independent tracks: the blocks advance on spiders alone, and one rule after the wave
 * stage picks the floater spawners from the wave number and the floater count. No block tests
 * floaters, so a slow floater track can't hold up a wave. The waves run 0 to 3, then 5 to 10, and
 * wave 11 has no block.
 */
#include "game/waves/lss5d_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds S = 1, F = 2;
const NightShape kShape{
    4,
    {{"totalSpiders",
      "spidersSpawned",
      {"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4", "spiderSpawner5"}},
     {"totalFloaters", "floatersSpawned", {"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"}}}};
const std::vector<std::string> kFloaters{"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"};
const std::vector<std::string> kSpiders{"spiderSpawner1", "spiderSpawner2", "spiderSpawner3",
                                        "spiderSpawner4", "spiderSpawner5"};

}  // namespace

void lss5d_enemySetup::describe(eng::TypeBuilder<lss5d_enemySetup>& b) { describeShape(b, kShape); }

lss5d_enemySetup::lss5d_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"spiderSpawner1", "spiderSpawner2"}).when(n(S) > 1).then(1, 2);
  block(1).switchOn({"spiderSpawner2", "spiderSpawner3"}).when(n(S) >= 4).then(2, 2);
  block(2).switchOn({"spiderSpawner3", "spiderSpawner4"}).when(n(S) >= 6).then(3, 2);
  block(3).switchOn({"spiderSpawner4", "spiderSpawner5"}).when(n(S) >= 8).then(5, -1);
  // The one long wave, from 8 spiders to 14; the later ones ask for two more each. Its -10 makes
  // the longest pause of the night: 4 - (-10) = 14 s.
  block(5)
      .switchOn({"spiderSpawner1", "spiderSpawner2", "spiderSpawner4", "spiderSpawner5"})
      .when(n(S) >= 14)
      .then(6, -10);
  block(6).switchOn({"spiderSpawner5", "spiderSpawner1"}).when(n(S) >= 16).then(7, 1);
  block(7).switchOn({"spiderSpawner4", "spiderSpawner2"}).when(n(S) >= 18).then(8, 1);
  block(8).switchOn({"spiderSpawner3"}).when(n(S) >= 20).then(9, 1);
  block(9).switchOn({"spiderSpawner2", "spiderSpawner4"}).when(n(S) >= 22).then(10, 1);
  block(10).switchOn({"spiderSpawner1", "spiderSpawner5"}).when(n(S) >= 24).then(11, 1);
  // Names the spiders only, which leaves the floaters to the rule below during pauses. There the
  // first case that holds wins: from wave 3 on, 5 floaters keep the roaming spawner, 6 to 21 use
  // the fixed pair, 22 to 35 use all three, and 36 stops them.
  pause().switchOff(kSpiders);
  afterStage().line(
      {{{waveNo <= 2}, {.off = kFloaters}},
       {{n(F) < 6}, {.on = {"floaterSpawner_move"}}},
       {{n(F) <= 21}, {.on = {"floaterSpawner1", "floaterSpawner2"}, .off = {"floaterSpawner_move"}}},
       {{n(F) <= 35}, {.on = kFloaters}},
       {{}, {.off = kFloaters}}});
  setRoam({"floaterSpawner_move", "floaterSpawner2", "floaterSpawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = S});
}
