/*
 * Builds six waves of boxes and pushers, with two rules that add floaters by the pusher count.
 */
#include "game/waves/lss1g_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
// One bit for each kind in kShape's order, so the third is 4, not 3.
constexpr Kinds F = 1, P = 2, Bx = 4;
const NightShape kShape{4, {floaterTrio(), pushers(), boxes()}};
}  // namespace

void lss1g_enemySetup::describe(eng::TypeBuilder<lss1g_enemySetup>& b) { describeShape(b, kShape); }

// Block order: W0, rule A, W1, W2, W3, rule B, W4, W5.
lss1g_enemySetup::lss1g_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"boxGenerator1"}).when(n(Bx) > 0).then(1, 0);
  rule(waveNo > 0 && n(P) > 3).onWhile({"floatersMove"}, n(F) < 7);
  block(1).switchOn({"boxPusher1"}).when(n(P) > 3).then(2, 0);
  block(2).switchOn({"boxPusher1"}).when(n(P) >= 8).then(3, 0);
  block(3).switchOn({"boxGenerator2"}).when(n(Bx) >= 2).then(4, 0);
  // Six floaters keep both on, the seventh switches them off. The rule also holds in wave 6, which
  // has no block.
  rule(waveNo >= 4 && n(P) > 11).onWhile({"floaters1", "floaters2"}, n(F) <= 6);
  block(4).switchOn({"boxPusher2"}).when(n(P) > 11).then(5, 0);
  block(5).switchOn({"boxPusher2"}).when(n(P) > 15).then(6, 0);
  setRoam({"floatersMove", "floaters2", "floaters1", true, false});
  setCascade(cascade27(F));
}
