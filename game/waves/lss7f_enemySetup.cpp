/*
 * Builds a night that alternates single-bag waves with mixed floater and spider waves. Even waves
 * wait for one more bag, and odd waves wait until both other kinds reach their running totals. The
 * final drops also look at the bag count.
 */
#include "game/waves/lss7f_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds Sp = 1, B = 2, F = 4;
const NightShape kShape{4, {spiderTrio(), bags("totalBag"), floatTrio()}};
}  // namespace

void lss7f_enemySetup::describe(eng::TypeBuilder<lss7f_enemySetup>& b) { describeShape(b, kShape); }

// A bag opens each pair of waves; floaters and spiders follow in growing phases, as the week's
// other nights send them.
lss7f_enemySetup::lss7f_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"bagSpawner1"}).when(n(B) > 0).then(1, -4);
  // Each stream stops at its own limit, 6 floaters or 4 spiders, and the wave waits for the slower
  // one.
  block(1)
      .onWhile({kMove}, n(F) < 6)
      .onWhile(kSpiderTrio, n(Sp) <= 3)
      .when(n(F) >= 6 && n(Sp) >= 4)
      .then(2, -2);
  block(2).switchOn({"bagSpawner2"}).when(n(B) >= 2).then(3, -4);
  block(3)
      .onWhile(kFloatPair, n(F) < 14)
      .onWhile(kSpiderTrio, n(Sp) <= 9)
      .when(n(F) >= 14 && n(Sp) >= 10)
      .then(4, -3);
  block(4).switchOn({"bagSpawner1"}).when(n(B) >= 3).then(5, -2);
  block(5)
      .onWhile(kFloatTrio, n(F) < 20)
      .onWhile(kSpiderTrio, n(Sp) <= 14)
      .when(n(F) >= 20 && n(Sp) >= 15)
      .then(6, 0);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setSecondRoam({"spiderSpawnerMove", "spiderSpawner2", "spiderSpawner1", true, false});
  waves::Cascade c = cascade27(F);
  // The 1 is the bags' position in kShape, counted from 0, not the bit B, which is 2.
  c.step2AlsoIf = [this] { return total(1) - counter(1) <= 0; };  // every bag sent
  setCascade(std::move(c));
}
