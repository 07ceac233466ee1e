/*
 * Fills a wave table that TableNight works from: describe registers the names in kShape and the
 * four drawn counts, and the constructor adds the blocks. The waves run 0, 1, 4, 2, 3 and end on
 * floaters alone, at 15, 25, 32, 40 and 48. The freezers follow their own schedule beside the
 * blocks.
 */
#include "game/waves/lss4c_enemySetup.h"

namespace {
using namespace waves;
constexpr Kinds F = 1, Z = 2;
const NightShape kShape{4,
                        {{"totalFloaters",
                          "floaterSpawned",
                          {"spawner1", "spawner2", "spawnerTop1", "spawnerTop2", "spawnerRandom"}},
                         {"totalFreezers", "freezersSpawned", {"freezSpawner1", "freezSpawner2"}}}};

}  // namespace

void lss4c_enemySetup::describe(eng::TypeBuilder<lss4c_enemySetup>& b) {
  describeShape(b, kShape);
  b.field("n1", &lss4c_enemySetup::n1)
      .field("n2", &lss4c_enemySetup::n2)
      .field("n3", &lss4c_enemySetup::n3)
      .field("n4", &lss4c_enemySetup::n4);
}

lss4c_enemySetup::lss4c_enemySetup() : TableNight(kShape) {
  // The ranges rise without overlapping, so n1 < n2 < n3 < n4 whatever is drawn. A draw may land
  // in either of two waves: n3 = 13 falls in wave 0, which lasts until 15 floaters, n3 = 19 in
  // wave 1.
  freezerSchedule({{&n1, 3, 7, "freezSpawner1", 0},
                   {&n2, 9, 11, "freezSpawner2", 1},
                   {&n3, 13, 19, "freezSpawner2", 2},
                   {&n4, 20, 26, "freezSpawner1", 3}},
                  F, Z);
  block(0).switchOn({"spawnerRandom"}).when(n(F) > 14).then(1, 0);
  block(1).switchOn({"spawner1", "spawner2"}).when(n(F) >= 25).then(4, -3);
  block(4).switchOn({"spawner1", "spawner2", "spawnerTop1", "spawnerTop2"}).when(n(F) >= 32).then(2, -3);
  block(2).switchOn({"spawner1", "spawner2", "spawnerTop2"}).when(n(F) >= 40).then(3, -2);
  block(3).switchOn({"spawner1", "spawner2", "spawnerTop1", "spawnerTop2"}).when(n(F) >= 48).then(5, 0);
  setRoam({"spawnerRandom", "spawner2", "spawner1", true, false});
  setCascade({.x = 27, .secondCmp = Cmp::Gt, .y = 24, .kinds = F | Z});
}
