/*
 * Chains box and pusher waves on running totals, with one rule adding floaters beside them. Box
 * waves end at 1, 2 and 4, pusher waves at 5, 15, 20, 30 and 40.
 */
#include "game/waves/lss3g_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds F = 1, P = 2, Bx = 4;
// `floaters1` and `floaters2` are never switched on.
const NightShape kShape{4, {floaterTrio(), pushers(), boxes()}};
}  // namespace

void lss3g_enemySetup::describe(eng::TypeBuilder<lss3g_enemySetup>& b) { describeShape(b, kShape); }

// Block order: W0, rule A, W1 ... W5, W7, W8 (W5 jumps over W6).
lss3g_enemySetup::lss3g_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"boxGenerator1"}).when(n(Bx) > 0).then(1, 0);
  // Floaters can start at the second pusher, while wave 1 is still running, and are no longer
  // asked for at seven.
  rule(waveNo > 0 && n(P) > 1).onWhile({"floatersMove"}, n(F) < 7);
  block(1).switchOn({"boxPusher1"}).when(n(P) > 4).then(2, 2);
  // Tests for exactly two boxes, so the total must not pass 2 before this wave is judged.
  block(2).onIf({"boxGenerator2"}, n(Bx) < 2).when(n(Bx) == 2).then(3, 2);
  block(3).switchOn(kPushers).when(n(P) >= 15).then(4, 0);
  block(4).switchOn({"boxPusher2"}).when(n(P) >= 20).then(5, -4);
  block(5).switchOn(kGenerators).when(n(Bx) >= 4).then(7, -2);
  block(7).switchOn(kPushers).when(n(P) >= 30).then(8, 0);
  block(8).switchOn(kPushers).when(n(P) >= 40).then(9, 0);
  setRoam({"floatersMove", "floaters2", "floaters1", true, false});
  setCascade(cascade27(F));
}
