/*
 * Sends floaters and bags on running totals, ending each wave on the total of the kind it sends.
 * Floater waves end at 2, 4, 8, 12 and 14, bag waves at 1 to 5, with two bag waves in a row before
 * the last floaters.
 */
#include "game/waves/lss2f_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, B = 2;
const NightShape kShape{4, {floatTrio(), bags()}};
}  // namespace

void lss2f_enemySetup::describe(eng::TypeBuilder<lss2f_enemySetup>& b) { describeShape(b, kShape); }

// A reset to 4 skips the pause: the next wave starts on the next frame.
lss2f_enemySetup::lss2f_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"floatSpawner1"}).when(n(F) > 1).then(1, 2);
  block(1).switchOn({"bagSpawner1"}).when(n(B) > 0).then(2, -3);
  block(2).switchOn({"floatSpawner2"}).when(n(F) >= 4).then(3, 3);
  block(3).switchOn({"bagSpawner2"}).when(n(B) >= 2).then(4, -3);
  // No pause separates this wave from wave 5, so the spawner is switched off at the handover.
  block(4).switchOn({"floatSpawner1"}).when(n(F) >= 8).thenOff({"floatSpawner1"}).then(5, 4);
  block(5).switchOn({"bagSpawner2"}).when(n(B) >= 3).then(6, -3);
  block(6).switchOn({"floatSpawner2"}).when(n(F) >= 12).thenOff({"floatSpawner2"}).then(7, 4);
  block(7).switchOn({"bagSpawner1"}).when(n(B) >= 4).then(8, -3);
  block(8).switchOn({"bagSpawner2"}).when(n(B) >= 5).thenOff({"bagSpawner2"}).then(9, 4);
  block(9).switchOn({kMove}).when(n(F) > 13).then(10, 2);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
