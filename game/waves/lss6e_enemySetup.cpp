/*
 * Sets up three waves that each need a floater count and a crawler count before they end: 3 and 3,
 * then 8 and 6, then 20 and 18. Both totals run on, so a later limit includes what came before.
 */
#include "game/waves/lss6e_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, C = 2;
const NightShape kShape{4, {floatTrio(), crawlerPair()}};
}  // namespace

void lss6e_enemySetup::describe(eng::TypeBuilder<lss6e_enemySetup>& b) { describeShape(b, kShape); }

lss6e_enemySetup::lss6e_enemySetup() : TableNight(kShape) {
  block(0)
      .line({{{n(F) < 3}, {.on = {kMove}, .off = kFloatPair}}, {{}, {.off = {kMove}}}})
      .onIf({"crawlerSpawn1"}, n(C) < 3)
      .when(n(F) > 2 && n(C) > 2)
      .then(1, -1);
  block(1)
      .line({{{n(F) < 8}, {.on = kFloatPair, .off = {kMove}}}, {{}, {.off = kFloatPair}}})
      .onIf({"crawlerSpawn2"}, n(C) < 6)
      .when(n(F) >= 8 && n(C) >= 6)
      .then(2, 0);
  // The moving spawner returns beside floatSpawner1, while floatSpawner2, in use during wave 1, is
  // switched off explicitly.
  block(2)
      .onWhile({"floatSpawner1", kMove}, n(F) < 20)
      .switchOff({"floatSpawner2"})
      .onIf(kCrawlerPair, n(C) <= 17)
      .when(n(F) >= 20 && n(C) > 17)
      .then(3, 0);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
