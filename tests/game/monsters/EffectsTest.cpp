/*
 * Checks the short-lived effects and the group helpers: fading bodies, rising text, bags that
 * release kids, and movers that leave with their last child. Each test builds a level with just
 * the pools it needs, then steps the engine to either side of the moment when something should
 * change. Objects that no pool supplies, the bags and groups, are staged by hand.
 */
#include <cmath>

#include "MonsterFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/monsters/scr_bubbleMove.h"
#include "game/monsters/scr_deadBodies.h"
#include "game/monsters/scr_ghost_childrenBurst.h"
#include "game/monsters/scr_kidGhost_move.h"
#include "game/monsters/scr_pointText.h"

namespace {

using Effects = MonsterTest;

// The fade is not a straight line from the spawn, which would leave 0.25 at 1.5 s; alpha is still
// 0.5 there and under 0.05 just before 2 s.
TEST_F(Effects, ADeadBodyFadesOutInTwoSecondsAndIsOpaqueWhenReused) {
  makeLevel({entry("ps_floater", "fx/ps_floater", 1), entry("puff", "fx/puff", 2)});
  frames(1);
  eng::GameObject* body = pool->SpawnFromPool("ps_floater", {1, 0, 0}, 0);
  EXPECT_EQ(activeCount("puff"), 1);  // its smoke
  auto* sr = body->getComponent<eng::SpriteRenderer>();
  EXPECT_FLOAT_EQ(sr->color.a, 1);
  seconds(1.5);
  EXPECT_NEAR(sr->color.a, 0.5f, 0.03f);
  EXPECT_GT(body->transform().position().y, 1.5f);  // floats up at 1.2 a second
  // That makes 90 + 29 = 119 frames, or 1.98 s. The two frames further down cross the 2 s mark.
  frames(29);                                       // just before 2 s
  ASSERT_TRUE(body->activeSelf());
  EXPECT_LT(sr->color.a, 0.05f);
  frames(2);
  EXPECT_FALSE(body->activeSelf());

  // The pool holds one copy, so this brings back the same body, and the pointers taken above still
  // show its state. Its colour and its timer t must both start over.
  pool->SpawnFromPool("ps_floater", {1, 0, 0}, 0);
  EXPECT_FLOAT_EQ(sr->color.a, 1);
  EXPECT_FLOAT_EQ(body->getComponent<scr_deadBodies>()->t, 0);
}

TEST_F(Effects, MultiplierTextRisesTwoUnitsAndFadesInItsSecondSecond) {
  makeLevel({entry("textPoint", "fx/textPoint", 1)});
  frames(1);
  eng::GameObject* text = pool->SpawnFromPool("textPoint", {0, 0, 0}, 0);
  auto* tr = text->getComponent<eng::TextRenderer>();
  seconds(1);
  EXPECT_FLOAT_EQ(tr->color.a, 1);
  // This rounds to 59 frames, 1.98 s in all. At one unit a second the text is then near height
  // 1.98, almost at its limit but still active.
  seconds(0.98);
  ASSERT_TRUE(text->activeSelf());
  EXPECT_NEAR(text->transform().position().y, 1.98f, 0.02f);
  EXPECT_LT(tr->color.a, 0.05f);
  seconds(0.05);
  EXPECT_FALSE(text->activeSelf());
}

// A bag as the pool makes it: created, enabled and disabled once before the run.
class Bag : public MonsterTest {
 protected:
  scr_ghost_childrenBurst& makeBag() {
    eng::Staging st(engine);
    eng::GameObject& o = st.create("Bag");
    auto& b = o.addComponent<scr_ghost_childrenBurst>();
    b.adjustedPosition = {0, 0.5f, 0};
    engine.commit(st);
    // Disabling is what releases the kids, so this first one, the pool's own warm-up, has to be
    // told apart from a real removal.
    o.setActive(false);
    return b;
  }
};

TEST_F(Bag, SetUpReleasesNothingAndEveryRemovalReleasesItsKids) {
  makeLevel({entry("ghost_kid", "monsters/ghost_kid", 15), entry("ps_floater", "fx/ps_floater", 2),
             entry("puff", "fx/puff", 2), entry("textPoint", "fx/textPoint", 2)});
  frames(1);
  scr_ghost_childrenBurst& bag = makeBag();
  EXPECT_EQ(activeCount("ghost_kid"), 0);

  // The position is set before the bag goes, because the kids start from it less adjustedPosition:
  // (2, 3) minus (0, 0.5) gives (2, 2.5).
  bag.gameObject().transform().setPosition({2, 3, 0});
  bag.gameObject().setActive(true);
  bag.gameObject().setActive(false);
  ASSERT_EQ(activeCount("ghost_kid"), 15);
  for (eng::GameObject* kid : pool->poolDictionary.at("ghost_kid")) {
    EXPECT_EQ(kid->transform().position(), eng::Vec3(2, 2.5f, 0));
    // Neither hittable nor harmful while it scatters.
    EXPECT_FALSE(kid->getComponent<eng::CircleCollider2D>()->enabled());
  }
  seconds(1.4);
  for (eng::GameObject* kid : pool->poolDictionary.at("ghost_kid"))
    if (kid->activeSelf()) {
      // Kids that have already left are skipped; those still out must be hittable again by now.
      EXPECT_TRUE(kid->getComponent<eng::CircleCollider2D>()->enabled());
    }
}

TEST_F(Bag, KidsReleasedAtTheRunEndAreRemovedAtOnce) {
  makeLevel({entry("ghost_kid", "monsters/ghost_kid", 15), entry("ps_floater", "fx/ps_floater", 15),
             entry("puff", "fx/puff", 15), entry("textPoint", "fx/textPoint", 2)});
  frames(1);
  scr_ghost_childrenBurst& bag = makeBag();
  bag.gameObject().setActive(true);
  // The run is over before the bag goes. The kids still come out, and each then removes itself on
  // its next frame without points or a kill.
  scr_sceneManager::won = true;
  bag.gameObject().setActive(false);
  EXPECT_EQ(activeCount("ghost_kid"), 15);
  frames(1);
  EXPECT_EQ(activeCount("ghost_kid"), 0);
  EXPECT_EQ(manager->kills, 0);
  EXPECT_FLOAT_EQ(stats->pointsCollected, 0);
}

// The mover looks at its children each frame and leaves once none is active; one remaining child
// is enough to keep the group.
TEST_F(Effects, AGroupMoverLeavesWhenItsLastChildIsGone) {
  makeLevel({});
  eng::Staging st(engine);
  eng::GameObject& group = st.create("Group");
  group.transform().setPosition({3, 3, 0});
  auto& mover = group.addComponent<scr_bubbleMove>();
  mover.speedval = 1;
  eng::GameObject& a = st.create("A", &group);
  eng::GameObject& b = st.create("B", &group);
  eng::GameObject& empty = st.create("Empty");
  empty.addComponent<scr_bubbleMove>();
  mover.children = {&a, &b};
  a.setActive(false);  // enabling brings every child back
  // The commit enables the group, which must switch A back on although it was staged inactive.
  engine.commit(st);
  EXPECT_TRUE(a.activeSelf());

  frames(1);
  EXPECT_FALSE(empty.activeSelf());  // an empty list goes on its first frame
  ASSERT_TRUE(group.activeSelf());
  // The child lies at (0, -4) and the group at (3, 3), so heading for her lowers x.
  EXPECT_LT(group.transform().position().x, 3);  // heading for the child
  a.setActive(false);
  frames(1);
  EXPECT_TRUE(group.activeSelf());
  b.setActive(false);
  frames(1);
  EXPECT_FALSE(group.activeSelf());
}

}  // namespace
