/*
 * Plays a one-kind night whose running total picks the spawners: spawner3 up to 3, all three up to
 * 6, then spawner1 and spawner2 up to 12.
 */
#include "game/waves/lss3a_enemySetup.h"

namespace {
const std::vector<std::string> kSpawners{"spawner1", "spawner2", "spawner3"};
}

void lss3a_enemySetup::describe(eng::TypeBuilder<lss3a_enemySetup>& b) { describeNight(b, kSpawners); }

lss3a_enemySetup::lss3a_enemySetup() : OneKindNight(4.0f, kSpawners) {
  using waves::Cmp;
  block(0).switchOn({"spawner3"}).switchOff({"spawner1", "spawner2"}).when(Cmp::Gt, 2).then(1, 0);
  block(1).switchOn({"spawner1", "spawner2", "spawner3"}).when(Cmp::Ge, 6).then(2, 0);
  block(2).switchOn({"spawner1", "spawner2"}).switchOff({"spawner3"}).when(Cmp::Ge, 12).then(3, 0);
  // All three again, with no exit condition, so this wave lasts.
  block(3).switchOn({"spawner1", "spawner2", "spawner3"});
  setRoam({"spawner3", "spawner2", "spawner1", true, true});
}

// The condition holds from the sixth enemy on.
void lss3a_enemySetup::dropStep() { chanceDrop(enemiesSpawned > 5, 2, 4); }
