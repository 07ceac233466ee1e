/*
 * Alternates planes with crawlers on running totals: one plane, crawlers to 4 and then 8, a second
 * plane, then crawlers to 10, 12 and 14.
 */
#include "game/waves/lss2e_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
constexpr Kinds P = 1, C = 2;
const NightShape kShape{4, {planes(), crawlerPair()}};
}  // namespace

void lss2e_enemySetup::describe(eng::TypeBuilder<lss2e_enemySetup>& b) { describeShape(b, kShape); }

lss2e_enemySetup::lss2e_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"spawner_plane"}).when(n(P) > 0).then(1, -2);
  block(1).switchOn({"crawlerSpawn1"}).when(n(C) > 3).then(2, 0);
  block(2).switchOn({"crawlerSpawn2"}).when(n(C) >= 8).then(3, 0);
  block(3).switchOn({"spawner_plane"}).when(n(P) >= 2).then(4, 0);
  block(4).switchOn(kCrawlerPair).when(n(C) >= 10).then(5, -1);
  block(5).switchOn(kCrawlerPair).when(n(C) >= 12).then(6, -1);
  // The third plane comes alongside the crawlers, but only their total of 14 ends the wave; wave 7
  // has no block.
  block(6).onWhile({"spawner_plane"}, n(P) < 3).switchOn(kCrawlerPair).when(n(C) > 13).then(7, -1);
  setCascade(cascade27(P));
}
