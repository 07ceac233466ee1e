#include "MonsterFixture.h"
#include "game/monsters/scr_ghost_childrenBurst.h"

namespace {

using BagPrefab = MonsterTest;

// The bag as the levels pool it: shot, it scores like a floater and bursts into fifteen kid ghosts
// where it was; reaching the child, it still bursts.
TEST_F(BagPrefab, ShotOrArrivingItBurstsIntoFifteenKids) {
  makeLevel({entry("ghost_bag", "monsters/ghost_bag", 1), entry("ghost_kid", "monsters/ghost_kid", 15),
             entry("ps_floater", "fx/ps_floater", 2), entry("puff", "fx/puff", 4),
             entry("textPoint", "fx/textPoint", 2)},
            true);
  frames(1);
  EXPECT_EQ(activeCount("ghost_kid"), 0);  // the pool's set-up is no burst
  scr_ghost_main& bag = spawnFloater({3, 2, 0}, "ghost_bag");
  bag.HitByRay(bag.health + 1);
  frames(1);
  EXPECT_FALSE(bag.gameObject().activeSelf());
  EXPECT_EQ(manager->kills, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, bag.pointsValue);
  ASSERT_EQ(activeCount("ghost_kid"), 15);
  for (eng::GameObject* kid : pool->poolDictionary.at("ghost_kid")) {
    kid->setActive(false);
  }

  spawnFloater({0, -3.6f, 0}, "ghost_bag");  // on the child
  frames(3);
  EXPECT_EQ(activeCount("ghost_kid"), 15);
  EXPECT_EQ(manager->kills, 1);
}

}  // namespace
