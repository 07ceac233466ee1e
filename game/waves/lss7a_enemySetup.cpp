/*
 * Runs a one-kind night through waves 0 to 5, the first five ending at 4, 7, 11, 14 and 21
 * enemies. Drops depend on the enemy total and the remaining pickup count, not on the wave number.
 */
#include "game/waves/lss7a_enemySetup.h"

#include <array>
#include <utility>

namespace {
const std::vector<std::string> kSpawners{"spawner1",    "spawner2",    "spawner3",
                                         "spawner_sp1", "spawner_sp2", "spawner_sp3",
                                         "spawner_sp4", "spawner_sp5", "spawner_sp6"};
// (enemies above, count needed), lowest rung first.
constexpr std::array<std::pair<int, int>, 6> kLadder{{{6, 6}, {13, 5}, {20, 4}, {27, 3}, {34, 2}, {41, 1}}};
}  // namespace

void lss7a_enemySetup::describe(eng::TypeBuilder<lss7a_enemySetup>& b) { describeNight(b, kSpawners); }

lss7a_enemySetup::lss7a_enemySetup() : OneKindNight(4.0f, kSpawners) {
  using waves::Cmp;
  block(0).switchOn({"spawner3"}).when(Cmp::Gt, 3).then(1, -1);
  block(1).switchOn({"spawner_sp1", "spawner_sp4"}).when(Cmp::Ge, 7).then(2, -2);
  block(2).switchOn({"spawner1", "spawner2"}).when(Cmp::Gt, 10).then(3, 0);
  block(3).switchOn({"spawner_sp3", "spawner_sp6"}).when(Cmp::Ge, 14).then(4, 0);
  block(4)
      .switchOn({"spawner_sp1", "spawner_sp2", "spawner_sp5", "spawner_sp6"})
      .when(Cmp::Gt, 20)
      .then(5, -3);
  // No when here, so the night stays in wave 5.
  block(5).switchOn({"spawner_sp2", "spawner_sp3", "spawner_sp4", "spawner_sp5"});
  setRoam({"spawner3", "spawner2", "spawner1", true, true});
}

void lss7a_enemySetup::dropStep() {
  if (!inWaveStage()) return;
  for (const auto& [above, count] : kLadder) {
    if (enemiesSpawned <= above) break;  // a rung is tested only when the rungs below hold
    // The count must match the rung exactly, and lowering it can open the next rung in the same
    // pass: with 6 left and 14 enemies, two pickups drop. With 4 left, nothing drops until enemy
    // 21.
    if (powerUpCount == count) {
      dropAt(powerSpawner1);
      powerUpCount -= 1;
    }
  }
}
