/*
 * Sends planes and crawlers on running totals: a plane, crawlers to 4 and 8, two planes more, then
 * a loop of crawler waves whose threshold is 10 + 2 * (w - 4), so w = 4 gives 10 and w = 9 gives
 * 20.
 */
#include "game/waves/lss3e_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds P = 1, C = 2;
const NightShape kShape{4, {planes(), crawlerPair()}};
}  // namespace

void lss3e_enemySetup::describe(eng::TypeBuilder<lss3e_enemySetup>& b) { describeShape(b, kShape); }

lss3e_enemySetup::lss3e_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"spawner_plane"}).when(n(P) > 0).then(1, -2);
  block(1).switchOn(kCrawlerPair).when(n(C) > 3).then(2, -2);
  block(2).switchOn(kCrawlerPair).when(n(C) >= 8).then(3, 0);
  block(3).switchOn({"spawner_plane"}).when(n(P) >= 3).then(4, 0);
  // W4 to W9: two more crawlers each.
  for (int w = 4; w <= 9; ++w) block(w).switchOn(kCrawlerPair).when(n(C) >= 10 + 2 * (w - 4)).then(w + 1, -2);
  setCascade(cascade27(P));
}
