/*
 * Sends planes from a single spawner in two waves, left at running counts of 1 and 2.
 */
#include "game/waves/lss1e_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds P = 1;
const NightShape kShape{4, {planes()}};
}  // namespace

void lss1e_enemySetup::describe(eng::TypeBuilder<lss1e_enemySetup>& b) { describeShape(b, kShape); }

lss1e_enemySetup::lss1e_enemySetup() : TableNight(kShape) {
  // The timer must climb from -5, which makes the wait longer.
  block(0).switchOn({"spawner_plane"}).when(n(P) > 0).then(1, -5);
  block(1).switchOn({"spawner_plane"}).when(n(P) >= 2).then(2, 0);
  setCascade(cascade27(P));
}
