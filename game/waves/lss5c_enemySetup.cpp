/*
 * Runs waves 0, 1 and 3 on the floater count, ending at 20, 35 and 56, then circles through 5, 2
 * and 3. Freezers come from a schedule of four drawn counts, which describe registers beside the
 * shape.
 */
#include "game/waves/lss5c_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, Z = 2;
const NightShape kShape{4,
                        {{"totalFloaters",
                          "floaterSpawned",
                          {"spawner1", "spawner2", "spawnerTop1", "spawnerTop2", "spawnerRandom"}},
                         {"totalFreezers", "freezersSpawned", {"freezSpawner1", "freezSpawner2"}}}};

}  // namespace

void lss5c_enemySetup::describe(eng::TypeBuilder<lss5c_enemySetup>& b) {
  describeShape(b, kShape);
  b.field("n1", &lss5c_enemySetup::n1)
      .field("n3", &lss5c_enemySetup::n3)
      .field("n5", &lss5c_enemySetup::n5)
      .field("n6", &lss5c_enemySetup::n6);
}

lss5c_enemySetup::lss5c_enemySetup() : TableNight(kShape) {
  // The ranges don't overlap, so the four draws keep their order. n5 = 30 falls in wave 1, n5 = 38
  // in wave 3.
  freezerSchedule({{&n1, 7, 9, "freezSpawner1", 0},
                   {&n3, 15, 19, "freezSpawner2", 1},
                   {&n5, 28, 39, "freezSpawner1", 2},
                   {&n6, 44, 47, "freezSpawner2", 3}},
                  F, Z);
  block(0).switchOn({"spawnerRandom"}).when(n(F) >= 20).then(1, 0);
  block(1).switchOn({"spawner1", "spawner2"}).when(n(F) > 34).then(3, -2);
  // Wave 5 is entered from wave 3 with 56 floaters or more, so its limit of 42 and wave 2's of 48
  // are already met. Declaring 5, 2, 3 in this order lets them pass in one frame.
  block(5).switchOn({"spawner1", "spawner2", "spawnerTop1", "spawnerTop2"}).when(n(F) >= 42).then(2, -4);
  block(2).switchOn({"spawner1", "spawner2", "spawnerTop2"}).when(n(F) >= 48).then(3, -2);
  block(3).switchOn({"spawner1", "spawner2", "spawnerTop1", "spawnerTop2"}).when(n(F) > 55).then(5, 0);
  setRoam({"spawnerRandom", "spawner2", "spawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = F | Z});
}
