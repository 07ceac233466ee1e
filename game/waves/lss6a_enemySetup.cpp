/*
 * Sets up a one-kind night of four chained blocks that pass on at 4, 7 and 12 enemies. The spawner
 * list is shared by the type description and the base constructor.
 */
#include "game/waves/lss6a_enemySetup.h"

namespace {
const std::vector<std::string> kSpawners{"spawner1", "spawner2", "spawner3", "spawner4",
                                         "spawner5", "spawner6", "spawner7"};
}

void lss6a_enemySetup::describe(eng::TypeBuilder<lss6a_enemySetup>& b) { describeNight(b, kSpawners); }

lss6a_enemySetup::lss6a_enemySetup() : OneKindNight(4.0f, kSpawners) {
  using waves::Cmp;
  block(0).switchOn({"spawner3"}).when(Cmp::Gt, 3).then(1, 0);
  block(1).switchOn({"spawner1", "spawner4", "spawner3"}).when(Cmp::Ge, 7).then(2, 0);
  block(2).switchOn({"spawner2", "spawner5"}).when(Cmp::Gt, 11).then(3, 0);
  // Has no when or then, so nothing set here leads out of this block.
  block(3).switchOn({"spawner1", "spawner5", "spawner6", "spawner7"});
  setRoam({"spawner3", "spawner2", "spawner1", true, false});
}
