/*
 * Hands the floaters back and forth between the roaming spawner and the fixed pair, then mixes
 * them, with waves 0 to 4 ending at 3, 9, 14, 20 and 27 floaters.
 */
#include "game/waves/lss4e_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1;
// The crawlers are counted but never switched on.
const NightShape kShape{3, {floatTrio(), crawlerPair()}};
}  // namespace

void lss4e_enemySetup::describe(eng::TypeBuilder<lss4e_enemySetup>& b) { describeShape(b, kShape); }

lss4e_enemySetup::lss4e_enemySetup() : TableNight(kShape) {
  block(0).switchOn({kMove}).switchOff(kFloatPair).when(n(F) > 2).then(1, -1);
  // Wave 0's on and off lists change places here, so the roaming spawner and the pair take turns
  // until wave 2 uses the trio.
  block(1).switchOn(kFloatPair).switchOff({kMove}).when(n(F) >= 9).then(2, -2);
  block(2).switchOn(kFloatTrio).when(n(F) >= 14).then(3, -3);
  block(3).switchOn({"floatSpawner2", kMove}).switchOff({"floatSpawner1"}).when(n(F) >= 20).then(4, -3);
  block(4).switchOn(kFloatTrio).when(n(F) > 26).then(5, 0);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
