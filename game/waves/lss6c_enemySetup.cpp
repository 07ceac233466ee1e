/*
 * Opens with two freezer waves that count freezers alone, then runs waves 1 to 3 on floaters,
 * ending at 10, 25 and 45. The closing -1 in kShape is the starting wave and has to match the
 * first block.
 */
#include "game/waves/lss6c_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, Z = 2;
const NightShape kShape{4,
                        {{"totalFloaters",
                          "floaterSpawned",
                          {"spawner1", "spawner2", "spawnerTop1", "spawnerTop2", "spawnerRandom"}},
                         {"totalFreezers", "freezersSpawned", {"freezSpawner1", "freezSpawner2"}}},
                        -1};

}  // namespace

void lss6c_enemySetup::describe(eng::TypeBuilder<lss6c_enemySetup>& b) { describeShape(b, kShape); }

lss6c_enemySetup::lss6c_enemySetup() : TableNight(kShape) {
  const std::vector<std::string> freezers{"freezSpawner1", "freezSpawner2"};
  block(-1).switchOn(freezers).when(n(Z) >= 2).then(0, 0);
  block(0).switchOn(freezers).when(n(Z) > 3).then(1, 0);
  block(1).switchOn({"spawnerRandom"}).when(n(F) >= 10).then(2, -4);
  block(2).switchOn({"spawner1", "spawner2"}).when(n(F) >= 25).then(3, -6);
  // Freezers come back only while fewer than six have been counted. The wave doesn't test them in
  // when, so it can end at 45 floaters with that number not reached.
  block(3)
      .onWhile(freezers, n(Z) <= 5)
      .switchOn({"spawner1", "spawner2", "spawnerTop1", "spawnerTop2"})
      .when(n(F) > 44)
      .then(4, 0);
  setRoam({"spawnerRandom", "spawner2", "spawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = F | Z});
}
