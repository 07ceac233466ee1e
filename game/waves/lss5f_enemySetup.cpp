/*
 * Advances floaters and spiders through waves 0, 1, 2, 4 and 6, where wave 1 waits for floaters
 * alone and waves 0, 2 and 4 for both kinds. Wave 6 has no when, so nothing moves the night past
 * it.
 */
#include "game/waves/lss5f_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, Sp = 2;
const NightShape kShape{4, {floatTrio(), spiderTrio()}};
}  // namespace

void lss5f_enemySetup::describe(eng::TypeBuilder<lss5f_enemySetup>& b) { describeShape(b, kShape); }

lss5f_enemySetup::lss5f_enemySetup() : TableNight(kShape) {
  block(0).onIf(kSpiderTrio, n(Sp) <= 2).onIf({kMove}, n(F) < 3).when(n(F) > 2 && n(Sp) > 2).then(1, 2);
  block(1).switchOn({kMove}).when(n(F) >= 6).then(2, -3);
  // The onIf tests mirror the two halves of when: at 11 floaters and 6 spiders the spider trio's
  // test still holds, so the wave can finish.
  block(2).onIf({kMove}, n(F) <= 10).onIf(kSpiderTrio, n(Sp) <= 6).when(n(F) > 10 && n(Sp) >= 7).then(4, -3);
  block(4)
      .onIf({kMove}, n(F) < 16)
      .onIf(kSpiderTrio, n(Sp) <= 13)
      .when(n(F) >= 16 && n(Sp) >= 13)
      .then(6, -3);
  // The last wave switches its spawners off past their limits, so the night stops at its totals.
  block(6).onWhile(kFloatPair, n(F) <= 21).onWhile(kSpiderTrio, n(Sp) <= 17);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setSecondRoam({"spiderSpawnerMove", "spiderSpawner2", "spiderSpawner1", true, false});
  setCascade(cascade27(F));
}
