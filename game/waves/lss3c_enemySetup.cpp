/*
 * Brings freezers in two pairs between floater waves, each wave tested against a running total.
 * Freezer waves end at 2 and 4, floater waves at 15, 24 and 34.
 */
#include "game/waves/lss3c_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, Z = 2;
const NightShape kShape{4,
                        {{"totalFloaters",
                          "floaterSpawned",
                          {"spawner1", "spawner2", "spawnerTop1", "spawnerTop2", "spawnerRandom"}},
                         {"totalFreezers",
                          "freezersSpawned",
                          {"freezSpawner1", "freezSpawner2", "freezSpawner3", "freezSpawner4",
                           "freezSpawner5", "freezSpawner6"}}}};

}  // namespace

void lss3c_enemySetup::describe(eng::TypeBuilder<lss3c_enemySetup>& b) { describeShape(b, kShape); }

lss3c_enemySetup::lss3c_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"freezSpawner1", "freezSpawner2"}).when(n(Z) > 1).then(1, 3);
  block(1).switchOn({"spawnerRandom", "spawnerTop1"}).when(n(F) >= 15).then(2, -3);
  block(2).switchOn({"freezSpawner3", "freezSpawner4"}).when(n(Z) >= 4).then(3, 3);
  block(3).switchOn({"spawner1", "spawnerTop1", "spawnerTop2"}).when(n(F) >= 24).then(4, -3);
  // Switches nothing on, and wave 2 has already brought the four freezers, so it passes as soon as
  // it is tested and only adds its pause before wave 5.
  block(4).when(n(Z) >= 4).then(5, 0);
  // Wave 6 has no block, so the table ends with the 34th floater.
  block(5).switchOn({"spawner1", "spawner2", "spawnerTop1", "spawnerTop2"}).when(n(F) > 33).then(6, -3);
  setRoam({"spawnerRandom", "spawner2", "spawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = F | Z});
}
