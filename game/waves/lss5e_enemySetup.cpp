/*
 * Gives each wave a floater limit and a crawler limit and moves on when both are met: 5 and 3, 9
 * and 6, 16 and 10, then 23 and 15.
 */
#include "game/waves/lss5e_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{4, {floatTrio(), crawlerPair()}};
}  // namespace

void lss5e_enemySetup::describe(eng::TypeBuilder<lss5e_enemySetup>& b) { describeShape(b, kShape); }

// The blocks run in the order W0, W5, W1, W2.
lss5e_enemySetup::lss5e_enemySetup() : TableNight(kShape) {
  // At 5 floaters the empty case switches kMove off, so a wave still short of crawlers waits
  // without it.
  block(0)
      .line({{{n(F) < 5}, {.on = {kMove}, .off = kFloatPair}}, {{}, {.off = {kMove}}}})
      .onIf({"crawlerSpawn1"}, n(C) < 3)
      .when(n(F) > 4 && n(C) > 2)
      .then(5, 1);
  // onWhile also switches its group off once the test fails, so whichever kind is finished first
  // stops while the other catches up.
  block(5)
      .onWhile(kFloatTrio, n(F) < 9)
      .onWhile(kCrawlerPair, n(C) <= 5)
      .when(n(F) >= 9 && n(C) >= 6)
      .then(1, -4);
  block(1)
      .line({{{n(F) < 16}, {.on = kFloatPair, .off = {kMove}}}, {{}, {.off = kFloatPair}}})
      .onIf({"crawlerSpawn2"}, n(C) < 10)
      .when(n(F) >= 16 && n(C) >= 10)
      .then(2, 0);
  block(2).onIf(kFloatTrio, n(F) < 23).onIf(kCrawlerPair, n(C) <= 14).when(n(F) > 22 && n(C) > 14).then(3, 0);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
