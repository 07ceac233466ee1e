/*
 * Builds a one-kind night whose waves end at 3, 7, 11 and 14 enemies, with one spawner list shared
 * by describeNight and the base constructor.
 */
#include "game/waves/lss5a_enemySetup.h"

namespace {
const std::vector<std::string> kSpawners{"spawner1", "spawner2", "spawner3",
                                         "spawner4", "spawner5", "spawner6"};
}

void lss5a_enemySetup::describe(eng::TypeBuilder<lss5a_enemySetup>& b) { describeNight(b, kSpawners); }

lss5a_enemySetup::lss5a_enemySetup() : OneKindNight(4.0f, kSpawners) {
  using waves::Cmp;
  block(0).switchOn({"spawner4", "spawner1"}).when(Cmp::Gt, 2).then(1, 0);
  block(1).switchOn({"spawner3"}).when(Cmp::Ge, 7).then(2, -1);
  // Limits are running totals: wave 2 starts at 7 and ends at 11.
  block(2).switchOn({"spawner4", "spawner3"}).when(Cmp::Gt, 10).then(3, 3);
  block(3).switchOn({"spawner1", "spawner2", "spawner5", "spawner6"}).when(Cmp::Gt, 13).then(5, 0);
  setRoam({"spawner3", "spawner2", "spawner1", true, true});
}
