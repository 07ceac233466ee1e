/*
 * Plays a one-kind night on a running total: 3, 6, 10 and 16 enemies end its four waves, so they
 * send 3, 3, 4 and 6.
 */
#include "game/waves/lss4a_enemySetup.h"

namespace {
const std::vector<std::string> kSpawners{"spawner1", "spawner2", "spawner3", "spawner4"};
}

void lss4a_enemySetup::describe(eng::TypeBuilder<lss4a_enemySetup>& b) { describeNight(b, kSpawners); }

lss4a_enemySetup::lss4a_enemySetup() : OneKindNight(3.0f, kSpawners) {
  using waves::Cmp;
  block(0).switchOn({"spawner1"}).when(Cmp::Gt, 2).then(1, 0);
  block(1).switchOn({"spawner2"}).when(Cmp::Ge, 6).then(2, 0);
  block(2).switchOn({"spawner1", "spawner2"}).when(Cmp::Ge, 10).then(3, 0);
  block(3).switchOn({"spawner3", "spawner2"}).when(Cmp::Ge, 16).then(5, 2);  // wave 5 has no block
  setRoam({"spawner3", "spawner2", "spawner1", true, true});
}

// True from the sixth enemy, the one that ends wave 1.
void lss4a_enemySetup::dropStep() { chanceDrop(enemiesSpawned > 5, 2, 2); }
