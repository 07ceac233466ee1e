#include "game/waves/lss1f_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, B = 2;
// No block switches a floater spawner on: the floater total must be 0 for the night to end.
const NightShape kShape{4, {floatTrio(), bags()}};
}  // namespace

void lss1f_enemySetup::describe(eng::TypeBuilder<lss1f_enemySetup>& b) { describeShape(b, kShape); }

lss1f_enemySetup::lss1f_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"bagSpawner1"}).when(n(B) > 0).then(1, -10);
  block(1).switchOn({"bagSpawner2"}).when(n(B) > 1).then(2, -10);
  block(2).switchOn({"bagSpawner1"}).when(n(B) >= 3).then(3, -2);
  block(3).switchOn({"bagSpawner2"}).when(n(B) >= 4).then(4, -8);
  block(4).switchOn({"bagSpawner1"}).when(n(B) >= 5).then(5, 1);
  block(5).switchOn({"bagSpawner2"}).when(n(B) > 5).then(6, 1);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
