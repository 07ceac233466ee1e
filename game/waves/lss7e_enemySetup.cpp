#include "game/waves/lss7e_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds P = 1, F = 2, C = 4;
const NightShape kShape{4, {planes(), floatTrio(), crawlerPair()}};
}  // namespace

void lss7e_enemySetup::describe(eng::TypeBuilder<lss7e_enemySetup>& b) { describeShape(b, kShape); }

lss7e_enemySetup::lss7e_enemySetup() : TableNight(kShape) {
  block(0)
      .line({{{n(F) < 3}, {.on = {kMove}, .off = kFloatPair}}, {{}, {.off = {kMove}}}})
      .onWhile({"crawlerSpawn1"}, n(C) < 2)
      .switchOff({"spawner_plane"})
      .when(n(F) >= 3 && n(C) >= 2 && n(P) <= 0)
      .then(1, -2);
  // The roaming spawner is switched on early and left on for the rest of the wave.
  block(1)
      .switchOff(kFloatPair)
      .onIf({kMove}, n(F) <= 5)
      .onWhile({"crawlerSpawn2"}, n(C) < 4)
      .when(n(F) > 6 && n(C) > 3)
      .then(2, 0);
  block(2).switchOn({"spawner_plane"}).when(n(P) > 0).thenOff({"spawner_plane"}).then(3, -22);
  // The last wave never advances: it re-arms its own timer, so every pause after it is 4 s.
  block(3)
      .switchOff(kFloatPair)
      .onWhile({kMove}, n(F) < 12)
      .onWhile(kCrawlerPair, n(C) <= 9)
      .when(n(F) > 11 && n(C) > 9)
      .then(3, 0);
  setRoam({kMove, "floatSpawner2", "floatSpawner1", true, false});
  setCascade(cascade27(F));
}
