/*
 * Sets up ten spider waves, each naming the spawners it uses and the running spider count that
 * ends it. The timer value in each advance sets how long the next wave waits: a higher one gives a
 * shorter pause.
 */
#include "game/waves/lss1d_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds S = 1;
const NightShape kShape{4,
                        {{"totalSpiders",
                          "SpidersSpawned",
                          {"spiderSpawner1", "spiderSpawner2", "spiderSpawner3", "spiderSpawner4"}}}};

}  // namespace

void lss1d_enemySetup::describe(eng::TypeBuilder<lss1d_enemySetup>& b) { describeShape(b, kShape); }

lss1d_enemySetup::lss1d_enemySetup() : TableNight(kShape) {
  block(0).switchOn({"spiderSpawner1"}).when(n(S) > 0).then(1, 1);
  block(1).switchOn({"spiderSpawner2"}).when(n(S) > 1).then(2, 1);
  block(2).switchOn({"spiderSpawner3"}).when(n(S) >= 3).then(3, 1);
  block(3).switchOn({"spiderSpawner4"}).when(n(S) >= 4).then(4, 0);
  // Entered with four spiders counted and left at six, so this wave adds about two.
  block(4).switchOn({"spiderSpawner1", "spiderSpawner4"}).when(n(S) >= 6).then(5, 2);
  block(5).switchOn({"spiderSpawner2", "spiderSpawner3"}).when(n(S) >= 8).then(6, 1);
  block(6).switchOn({"spiderSpawner1", "spiderSpawner2", "spiderSpawner3"}).when(n(S) > 10).then(7, 2);
  block(7).switchOn({"spiderSpawner2", "spiderSpawner3", "spiderSpawner4"}).when(n(S) >= 14).then(8, 0);
  block(8).switchOn({"spiderSpawner2", "spiderSpawner3", "spiderSpawner4"}).when(n(S) > 16).then(9, 2);
  // Wave 10 has no block, so the table switches nothing on after it.
  block(9).switchOn({"spiderSpawner1", "spiderSpawner2", "spiderSpawner3"}).when(n(S) >= 20).then(10, 0);
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = S});
}
