/*
 * Chains box and pusher waves on running totals, while two rules outside the chain add floaters
 * beside them. The rules test waveNo themselves and have no step that advances it.
 */
#include "game/waves/lss2g_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, P = 2, Bx = 4;
const NightShape kShape{4, {floaterTrio(), pushers(), boxes()}};
}  // namespace

void lss2g_enemySetup::describe(eng::TypeBuilder<lss2g_enemySetup>& b) { describeShape(b, kShape); }

// Block order: W0, rule A, W1, W2, W3, rule B, W4 ... W8.
lss2g_enemySetup::lss2g_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"boxGenerator1"}).when(n(Bx) > 0).then(1, 0);
  // Wave 1 ends at the fifth pusher, so floaters can start one pusher earlier; they may continue
  // in later waves until ten are out.
  rule(waveNo > 0 && n(P) > 3).onWhile({"floatersMove"}, n(F) < 10);
  block(1).switchOn({"boxPusher1"}).when(n(P) > 4).then(2, 0);
  block(2).switchOn({"boxPusher1"}).when(n(P) >= 10).then(3, -4);
  block(3).switchOn({"boxGenerator2"}).when(n(Bx) >= 2).then(4, 0);
  rule(waveNo >= 4 && n(P) > 11).onWhile({"floaters1", "floaters2"}, n(F) <= 15);
  block(4).switchOn({"boxPusher2"}).when(n(P) > 14).then(5, 0);
  block(5).switchOn({"boxPusher2"}).when(n(P) >= 20).then(6, -4);
  block(6).switchOn(kGenerators).when(n(Bx) >= 4).then(7, -2);
  block(7).switchOn(kPushers).when(n(P) >= 28).then(8, 0);
  block(8).switchOn(kPushers).when(n(P) > 35).then(9, 0);
  setRoam({"floatersMove", "floaters2", "floaters1", true, false});
  setCascade(cascade27(F));
}
