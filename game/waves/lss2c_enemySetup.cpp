/*
 * Alternates pairs of freezers with floater waves, judged by running totals. Waves run 0, 1, 5, 2,
 * 3, 4 and then return to 5.
 */
#include "game/waves/lss2c_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, Z = 2;
const NightShape kShape{4,
                        {{"totalFloaters", "floaterSpawned", {"spawner1", "spawner2", "spawnerRandom"}},
                         {"totalFreezers",
                          "freezersSpawned",
                          {"freezSpawner1", "freezSpawner2", "freezSpawner3", "freezSpawner4"}}}};

}  // namespace

void lss2c_enemySetup::describe(eng::TypeBuilder<lss2c_enemySetup>& b) { describeShape(b, kShape); }

lss2c_enemySetup::lss2c_enemySetup() : TableNight(kShape) {
  const std::vector<std::string> three{"spawner1", "spawner2", "spawnerRandom"};
  block(0).switchOn({"freezSpawner1", "freezSpawner2"}).when(n(Z) > 1).then(1, 1);
  // Fifteen floaters from spawnerRandom alone, at interval 2; waves 5 and 4 set it to 3.
  block(1).interval("spawnerRandom", 2).switchOn({"spawnerRandom"}).when(n(F) >= 15).then(5, 1);
  block(5).interval("spawnerRandom", 3).switchOn(three).when(n(F) >= 23).then(2, -4);
  block(2).switchOn({"freezSpawner3", "freezSpawner4"}).when(n(Z) >= 4).then(3, 1);
  block(3).switchOn({"spawner1", "spawner2"}).when(n(F) >= 38).then(4, -3);
  // Leads back to wave 5. With 46 floaters and 4 freezers out, the tests of waves 5, 2, 3 and 4
  // all hold already.
  block(4).interval("spawnerRandom", 3).switchOn(three).when(n(F) > 45).then(5, 0);
  setRoam({"spawnerRandom", "spawner2", "spawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = F | Z});
}
