/*
 * Sets up two freezer waves followed by the floater waves. The limits are running totals for the
 * night, not counts per wave.
 */
#include "game/waves/lss1c_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, Z = 2;
const NightShape kShape{3,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawnerRandom"}},
                         {"totalFreezers", "freezersSpawned", {"freezSpanwer1", "freezSpanwer2"}}}};

}  // namespace

void lss1c_enemySetup::describe(eng::TypeBuilder<lss1c_enemySetup>& b) { describeShape(b, kShape); }

lss1c_enemySetup::lss1c_enemySetup() : TableNight(kShape) {
  const std::vector<std::string> three{"spawner1", "spawner2", "spawnerRandom"};
  // Block numbers are not the running order: the advances lead through 0, 2, 1, 3 and then
  // upwards.
  block(0).switchOn({"freezSpanwer1"}).when(n(Z) > 0).then(2, 2);
  block(1).switchOn({"spawnerRandom", "spawner1"}).when(n(F) > 5).then(3, 0);
  block(2).switchOn({"freezSpanwer2"}).when(n(Z) > 1).then(1, 1);
  block(3).switchOn({"spawner1", "spawner2"}).when(n(F) >= 15).then(4, -1);
  block(4).switchOn(three).when(n(F) >= 20).then(5, 0);
  block(5).switchOn(three).when(n(F) >= 25).then(6, 0);
  block(6).switchOn(three).when(n(F) >= 32).then(7, 0);
  setRoam({"spawnerRandom", "spawner2", "spawner1", true, false});
  // The sum takes floaters and freezers together: step 1 needs exactly 27, step 2 holds from 25
  // up.
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = F | Z});
}
