/*
 * Builds a night of four waves that moves on when the running spawn count reaches 3, 6 and 8.
 */
#include "game/waves/lss1a_enemySetup.h"

namespace {
const std::vector<std::string> kSpawners{"spawner1", "spawner2"};
}

void lss1a_enemySetup::describe(eng::TypeBuilder<lss1a_enemySetup>& b) { describeNight(b, kSpawners); }

lss1a_enemySetup::lss1a_enemySetup() : OneKindNight(3.0f, kSpawners) {
  using waves::Cmp;
  block(0).switchOn({"spawner1"}).switchOff({"spawner2"}).when(Cmp::Gt, 2).then(1, 0);
  block(1).switchOn({"spawner2"}).switchOff({"spawner1"}).when(Cmp::Ge, 6).then(2, 0);
  block(2).switchOn({"spawner1", "spawner2"}).when(Cmp::Ge, 8).thenOff({"spawner1", "spawner2"}).then(3, -1);
  // Has no next wave, so from a count of 10 each stage frame switches both on, then off again.
  block(3).switchOn({"spawner1", "spawner2"}).when(Cmp::Gt, 9).thenOff({"spawner1", "spawner2"});
}
