#include "game/waves/lss3f_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, B = 2;
const NightShape kShape{4, {floatTrio(), bags()}};
}  // namespace

void lss3f_enemySetup::describe(eng::TypeBuilder<lss3f_enemySetup>& b) { describeShape(b, kShape); }

// Blocks in the order W1, W0, W3, W2, W5, W4, W7, W6: a bag wave's advance is followed by the
// next floater wave only on a later frame. Only the roaming spawner sends floaters.
lss3f_enemySetup::lss3f_enemySetup() : TableNight(kShape) {
  block(1).switchOn({kMove}).when(n(F) > 4).then(2, -4);
  block(0).switchOn({"bagSpawner1"}).when(n(B) > 0).then(1, 3);
  block(3).switchOn({kMove}).when(n(F) > 9).then(4, -1);
  block(2).switchOn({"bagSpawner2"}).when(n(B) >= 2).then(3, 3);
  block(5).switchOn({kMove}).when(n(F) > 14).then(6, -3);
  block(4).switchOn({"bagSpawner1"}).when(n(B) > 3).then(5, -3);
  block(7).switchOn({kMove}).when(n(F) >= 20).then(8, 0);
  block(6).switchOn({"bagSpawner2"}).when(n(B) > 5).then(7, 3);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
