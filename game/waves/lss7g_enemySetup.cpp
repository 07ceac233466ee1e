/*
 * Builds a night around a rising crawler total, with two pairs of crawler spawners taking turns in
 * the later waves. A rule outside the blocks supplies the box that wave 1 needs before its pushers
 * can come.
 */
#include "game/waves/lss7g_enemySetup.h"

#include "game/waves/LateKinds.h"

namespace {
using namespace waves;
using namespace waves::late;
// One bit per kind in kShape's order, so kinds can be joined: F | C is 5.
constexpr Kinds C = 1, P = 2, F = 4, Bx = 8;
const NightShape kShape{4, {crawlerFour(), pushers(), topTrio(), boxes()}};
const std::vector<std::string> k13{"crawlerSpawn1", "crawlerSpawn3"}, k24{"crawlerSpawn2", "crawlerSpawn4"};
}  // namespace

void lss7g_enemySetup::describe(eng::TypeBuilder<lss7g_enemySetup>& b) { describeShape(b, kShape); }

// Only spawner3, boxPusher2 and boxGenerator2 are ever switched on.
lss7g_enemySetup::lss7g_enemySetup() : TableNight(kShape) {
  block(0).switchOn(k13).onWhile({"spawner3"}, n(F) < 2).when(n(C) > 1).then(1, -4);
  // After W0's block, so it also runs in the frame W0 advances: one box in W1, none elsewhere.
  rule({}).line(
      {{waveNo >= 1 && waveNo <= 1 && n(Bx) <= 0, {.on = {"boxGenerator2"}}}, {{}, {.off = kGenerators}}});
  // Pushers wait for the box, then stop at 8. The wave cannot end before the fourth floater, which
  // also sets spawner3's interval back to 4.5 for later waves.
  block(1)
      .line({{n(Bx) > 0 && n(P) <= 7, {.on = {"boxPusher2"}}}, {{}, {.off = kPushers}}})
      .line({{{n(F) < 4}, {.on = {"spawner3"}, .interval = {{"spawner3", 8.5f}}}},
             {{}, {.off = {"spawner3"}, .interval = {{"spawner3", 4.5f}}}}})
      .onWhile({"crawlerSpawn1"}, n(C) < 6)
      .when(n(C) > 5 && n(F) > 3 && n(P) > 7)
      .then(2, -4);
  block(2).onWhile({"spawner3"}, n(F) < 7).onIf(k13, n(C) < 10).when(n(C) >= 10).thenOff(k13).then(3, -2);
  block(3).onIf({"spawner3"}, n(F) < 10).onIf(k24, n(C) < 14).when(n(C) >= 14).thenOff(k24).then(4, -6);
  block(4).onIf({"spawner3"}, n(F) < 14).onIf(k13, n(C) < 18).when(n(C) >= 18).thenOff(k13).then(5, -2);
  // No when() or then() here: this wave has no successor, and its spawners stop at 18 floaters and
  // 23 crawlers.
  block(5).onWhile({"spawner3"}, n(F) < 18).onWhile(k24, n(C) < 23);
  setRoam({"spawner3", "spawner2", "spawner1", true, false});
  setCascade({.x = 21, .secondCmp = Cmp::Eq, .y = 25, .kinds = F | C});
}
