/*
 * Sends floaters in steps of two up to 16, then adds the roaming spawner and loops through waves 8
 * to 11.
 */
#include "game/waves/lss4f_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1;
const NightShape kShape{3, {floatTrio()}};
}  // namespace

void lss4f_enemySetup::describe(eng::TypeBuilder<lss4f_enemySetup>& b) { describeShape(b, kShape); }

lss4f_enemySetup::lss4f_enemySetup() : TableNight(kShape) {
  // One side at a time, with 0.6 s pauses between.
  block(0).switchOn({"floatSpawner1"}).when(n(F) > 1).then(1, 2.4f);
  // Wave w ends at limits[w - 1]: wave 3 is odd, so floatSpawner2 runs until 8. The pause is the
  // shape's 3 less the 2.4 given to then, hence 0.6 s.
  const int limits[] = {4, 6, 8, 10, 12, 14};
  for (int w = 1; w <= 6; ++w)
    block(w)
        .switchOn({w % 2 ? "floatSpawner2" : "floatSpawner1"})
        .when(n(F) >= limits[w - 1])
        .then(w + 1, 2.4f);
  block(7).switchOn({"floatSpawner2"}).when(n(F) >= 16).then(8, -2);
  // Once past 32 the four waves pass in one frame after every pause.
  block(8).switchOn({"floatSpawner1", kMove}).when(n(F) >= 20).then(9, 1);
  block(9).switchOn({"floatSpawner2", kMove}).when(n(F) >= 24).then(10, 1);
  block(10).switchOn({"floatSpawner1", kMove}).when(n(F) >= 28).then(11, 1);
  // At 32 floaters the limits of waves 8, 9 and 10 are already met, so the loop has no last wave.
  block(11).switchOn({"floatSpawner2", kMove}).when(n(F) >= 32).then(8, 1);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
