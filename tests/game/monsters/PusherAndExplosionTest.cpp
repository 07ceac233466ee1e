/*
 * Runs pushers, explosive boxes and sticky bombs as pooled copies in a small level and checks what
 * the frames do to them. The fixture tests spawn by tag, let frames or seconds pass, then read
 * components, positions and the number of active copies. Scoring is read from the fixture's
 * manager and stats, while the end of a run is set through static flags of scr_sceneManager. Where
 * a bomb rides a floater, the test first waits until the bomb's timer has started and it has
 * become the floater's child. The ring's damage and push are checked apart, in a bare engine
 * without a level.
 */
#include "MonsterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/scr_BombExplosion.h"
#include "game/monsters/scr_ExplosiveReact.h"
#include "game/monsters/scr_bombPusher_main.h"
#include "game/monsters/scr_bombPusher_move.h"
#include "game/monsters/scr_explosionRadius.h"
#include "game/monsters/scr_explosiveImpact.h"
#include "game/monsters/scr_ghostBoxPusher_main.h"
#include "game/toys/RegisterToys.h"

namespace {

class Pushers : public MonsterTest {
 protected:
  void SetUp() override {
    eng::registerAnimTypes();
    registerToyTypes();  // the sticky bomb flies as a toy projectile
    // The last number is the pool's size, and tests lean on it: with two floaters, two more spawns
    // come round to the first copy again, and with one box the next spawn is the same box.
    makeLevel({entry("bombPusher", "monsters/bombPusher", 2), entry("boxPusher", "monsters/boxPusher", 2),
               entry("scary_box", "monsters/scary_box", 1), entry("bigPuff", "fx/bigPuff", 1),
               entry("bombPusher_dead", "fx/bombPusher_dead", 2), entry("sticky_bomb", "fx/sticky_bomb", 2),
               entry("ghost_floater", "monsters/floater", 2),
               entry("ghost_crawler", "monsters/ghost_crawler", 1), entry("ps_crawler", "fx/ps_crawler", 1),
               entry("ps_floater", "fx/ps_floater", 2), entry("puff", "fx/puff", 6),
               entry("textPoint", "fx/textPoint", 2)});
    // Without gravity a spawned body does not fall, so the positions compared later change through
    // walking, flight and pushes alone.
    physics.setGravity({0, 0});
    frames(1);
  }
  // The result is dereferenced at once, so the tag has to be one of the pools listed in SetUp.
  eng::GameObject& spawn(const std::string& tag, eng::Vec3 at) { return *pool->SpawnFromPool(tag, at, 0); }
};

TEST_F(Pushers, EachSideFacesAndWalksToTheCentre) {
  eng::GameObject& right = spawn("bombPusher", {5, -3.2f, 0});
  eng::GameObject& left = spawn("bombPusher", {-5, -3.2f, 0});
  seconds(1);
  EXPECT_LT(right.transform().localScale().x, 0);
  EXPECT_LT(right.transform().position().x, 5);
  EXPECT_GT(left.transform().localScale().x, 0);
  EXPECT_GT(left.transform().position().x, -5);
}

TEST_F(Pushers, MeetingTheBoxItPushesSlowerWithoutBlinkingAndTheBoxMoves) {
  eng::GameObject& box = spawn("scary_box", {-3, -3.25f, 0});
  eng::GameObject& pusher = spawn("bombPusher", {-5.f, -3.2f, 0});
  auto* main = pusher.getComponent<scr_bombPusher_main>();
  auto* move = pusher.getComponent<scr_bombPusher_move>();
  // The pusher starts 2 units short of the box, so this early it must still walk at its full
  // speed.
  seconds(0.3);
  EXPECT_FLOAT_EQ(move->tempSpeed, main->originalSpeed);
  seconds(2);
  // The checks below only make sense once the pusher has met the box, so the test stops here if it
  // has not.
  ASSERT_TRUE(main->isItUncovered);
  EXPECT_FLOAT_EQ(move->tempSpeed, main->slowSpeed);
  EXPECT_GT(box.transform().position().x, -3.f);
  seconds(3);  // several blink times pass: the pushing pose stays
  EXPECT_EQ(pusher.getComponentInChildren<eng::SpriteRenderer>()->sprite, main->ghostPushing);
}

TEST_F(Pushers, ABoxPusherIsCappedAtFiveOnceItPushes) {
  // The cap only lowers: 20 drops to 5, but a monster already hit down to 3 is not raised to 5.
  // The pair 5.1 and 5.2 pins where capping begins, as 5.1 is left alone and 5.2 is cut to 5.
  struct Case {
    float health, hitTo, expect;
  } cases[] = {{20, 20, 5}, {20, 3, 3}, {5.1f, 5.1f, 5.1f}, {5.2f, 5.2f, 5}};
  for (const Case& c : cases) {
    eng::GameObject& o = spawn("boxPusher", {-5, 2, 0});
    auto* bp = o.getComponent<scr_ghostBoxPusher_main>();
    bp->health = c.health;
    bp->tempHealth = c.hitTo;
    // Set by hand in place of meeting a box, so the next frame applies the cap without any
    // walking.
    bp->isItUncovered = true;
    frames(1);
    EXPECT_FLOAT_EQ(bp->tempHealth, c.expect) << c.health << " hit to " << c.hitTo;
    // Taken off the field before the next case, which spawns at the same spot.
    o.setActive(false);
  }
}

TEST_F(Pushers, KilledItScoresOnceAndAtTheRunEndItLeavesWithoutPoints) {
  eng::GameObject& a = spawn("bombPusher", {-6, -3.2f, 0});
  a.getComponent<scr_bombPusher_main>()->HitByRay(100);
  frames(1);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(manager->kills, 1);
  EXPECT_EQ(activeCount("bombPusher_dead"), 1);
  // Kept as the baseline: the second pusher must leave both this sum and the single kill unchanged
  // when the run ends.
  const float points = stats->pointsCollected;
  EXPECT_GT(points, 0);

  eng::GameObject& b = spawn("bombPusher", {6, -3.2f, 0});
  frames(1);
  scr_sceneManager::lost = true;
  frames(1);
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(manager->kills, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, points);
}

// The expected values fit a straight climb from 1 to 6 over 30 seconds: at 15 s it is 1 + 5 * 15 /
// 30 = 3.5, and at 29.9 s about 5.98, within the tolerance of 6.
TEST_F(Pushers, TheFuseSpeedsUpToSixTimesAndTheBoxGoesUpAfterThirtySeconds) {
  eng::GameObject& box = spawn("scary_box", {3, 0, 0});
  auto* fuse = box.getComponent<scr_BombExplosion>();
  auto* anim = box.getComponent<eng::Animator>();
  seconds(15);
  EXPECT_NEAR(anim->getFloat("speed"), 3.5f, 0.05f);
  // This makes 29.9 s in all, and the 0.2 s further down carries the clock to 30.1, so the two
  // checks stand on either side of the explosion.
  seconds(14.9);
  ASSERT_TRUE(box.activeSelf());
  EXPECT_NEAR(fuse->speedval, 6, 0.05f);
  EXPECT_EQ(activeCount("bigPuff"), 0);
  seconds(0.2);
  EXPECT_FALSE(box.activeSelf());
  EXPECT_EQ(activeCount("bigPuff"), 1);
}

TEST_F(Pushers, TheBoxVanishesUnderTheBedAndGoesWithTheRun) {
  eng::Staging st(engine);
  eng::GameObject& bed = st.create("underBed");
  bed.setTag("underBed");
  bed.transform().setPosition({-6, 0, 0});
  auto& c = bed.addComponent<eng::BoxCollider2D>();
  // A trigger of 2 by 2 around (-6, 0) spans x from -7 to -5, and the box is spawned in its
  // middle.
  c.isTrigger = true;
  c.size = {2, 2};
  engine.commit(st);
  eng::GameObject& under = spawn("scary_box", {-6, 0, 0});
  frames(2);
  EXPECT_FALSE(under.activeSelf());
  EXPECT_EQ(activeCount("bigPuff"), 1);

  // The pool's only box is used again, now centred far outside the bed's trigger, so that only the
  // won flag can account for its leaving.
  eng::GameObject& box = spawn("scary_box", {4, 0, 0});
  frames(1);
  scr_sceneManager::won = true;
  frames(1);
  EXPECT_FALSE(box.activeSelf());
}

TEST(ExplosionRing, DamageAndPushByDistance) {
  // Damage is power * minimum hit / distance and push is power / distance. For the second row that
  // gives 2 * 4 / 4 = 2 and 2 / 4 = 0.5; inside distance 1 both grow, as the last row shows with 1
  // / 0.5 = 2.
  struct Case {
    float power, minHit, distance, damage, push;
  } cases[] = {{2, 4, 1, 8, 2}, {2, 4, 4, 2, 0.5f}, {4, 3, 2, 6, 2}, {1, 1, 0.5f, 2, 2}};
  for (const Case& c : cases) {
    eng::Engine engine;
    eng::GameObject& o = engine.createObject("ring");
    auto& ring = o.addComponent<scr_explosionRadius>();
    ring.explosionPower = c.power;
    ring.minHitVal = c.minHit;
    // The ring stays at the origin and (0.6, 0.8) has length 1, so the point lies exactly the
    // case's distance away and the same pair is the expected direction.
    const auto blast = ring.blastAt({c.distance * 0.6f, c.distance * 0.8f, 0});
    EXPECT_FLOAT_EQ(blast.damage, c.damage) << c.distance;
    EXPECT_FLOAT_EQ(blast.push, c.push) << c.distance;
    EXPECT_NEAR(blast.away.x, 0.6f, 1e-5f);
    EXPECT_NEAR(blast.away.y, 0.8f, 1e-5f);
  }
}

TEST_F(Pushers, AStickyBombRidesTheFloaterItHitsThenItsRingHurtsAndPushesTheFirstToReact) {
  eng::GameObject& floater = spawn("ghost_floater", {2, 2, 0});
  auto* fm = floater.getComponent<scr_ghost_main>();
  // Enough health to outlive the blast, so that the loss and the push can be read from a living
  // floater.
  fm->health = fm->tempHealth = 100;
  ASSERT_NE(floater.getComponent<scr_ExplosiveReact>(), nullptr);
  eng::GameObject& bomb = spawn("sticky_bomb", {0.5f, 2, 0});  // flies right, into the floater
  auto* impact = bomb.getComponent<scr_explosiveImpact>();
  // The wait ends at contact but is bounded, so a bomb that misses fails the checks below instead
  // of looping forever.
  for (int k = 0; k < 30 && !impact->bombTimerStart; ++k) frames(1);
  ASSERT_EQ(bomb.transform().parent(), &floater.transform());
  ASSERT_TRUE(impact->bombTimerStart);
  // Taken after the bomb has attached, so the flight and the impact do not count towards the
  // distance moved.
  const eng::Vec3 before = floater.transform().position();
  seconds(impact->explosionTime + 0.1);
  EXPECT_FALSE(bomb.activeSelf());  // spent by the floater's reaction
  EXPECT_LT(fm->tempHealth, 100);
  const float moved = eng::Vec2::distance(floater.transform().position().xy(), before.xy());
  EXPECT_GT(moved, 0.5f);
}

TEST_F(Pushers, ABombRidingAMonsterThatDiesDoesNotComeBackWithItsNextLife) {
  eng::GameObject& floater = spawn("ghost_floater", {2, 2, 0});
  eng::GameObject& bomb = spawn("sticky_bomb", {0.5f, 2, 0});
  for (int k = 0; k < 30 && !bomb.getComponent<scr_explosiveImpact>()->bombTimerStart; ++k) frames(1);
  ASSERT_EQ(bomb.transform().parent(), &floater.transform());
  // The floater dies with the bomb still its child, which is the case where reviving the parent
  // could bring the bomb back too.
  floater.getComponent<scr_ghost_main>()->HitByRay(100);
  frames(1);
  ASSERT_FALSE(floater.activeSelf());
  spawn("ghost_floater", {-5, 3, 0});
  spawn("ghost_floater", {-5, 3, 0});  // the pool of two comes round to it again
  ASSERT_TRUE(floater.activeSelf());
  frames(2);
  EXPECT_FALSE(bomb.activeSelf());
  // Being inactive is not enough: while still a child, the bomb would stay tied to the floater's
  // later lives.
  EXPECT_EQ(bomb.transform().parent(), nullptr);
  seconds(2);
  EXPECT_FALSE(bomb.activeSelf());
}

TEST_F(Pushers, ABombRidingAMonsterHiddenAndShownInTheSameLifeKeepsRidingAndGoesOff) {
  eng::GameObject& floater = spawn("ghost_floater", {2, 2, 0});
  auto* fm = floater.getComponent<scr_ghost_main>();
  fm->health = fm->tempHealth = 100;
  eng::GameObject& bomb = spawn("sticky_bomb", {0.5f, 2, 0});
  auto* impact = bomb.getComponent<scr_explosiveImpact>();
  for (int k = 0; k < 30 && !impact->bombTimerStart; ++k) frames(1);
  ASSERT_EQ(bomb.transform().parent(), &floater.transform());
  // Switched off and on with no frame between and no spawn from the pool, so this is still the
  // same life and the bomb must keep its place and its timer.
  floater.setActive(false);
  floater.setActive(true);
  frames(2);
  EXPECT_TRUE(bomb.activeSelf());
  EXPECT_EQ(bomb.transform().parent(), &floater.transform());
  EXPECT_TRUE(impact->bombTimerStart);
  seconds(impact->explosionTime + 0.1);
  EXPECT_LT(fm->tempHealth, 100);
}

// A ring switched on by hand beside a monster, as a bomb that has just gone off.
TEST_F(Pushers, ARingHurtsACrawlerWithoutMovingItAndOnlyTheFirstToReactSpendsIt) {
  eng::GameObject& crawler = spawn("ghost_crawler", {-2, 0, 0});
  eng::GameObject& floater = spawn("ghost_floater", {2, 0, 0});
  auto* fm = floater.getComponent<scr_ghost_main>();
  fm->health = fm->tempHealth = 100;
  frames(1);
  // The health is reached by component and field name, and the pointer refers to the live field,
  // so later reads see the damage.
  eng::Component* cm = crawler.componentNamed("scr_ghostCrawler_main");
  float* crawlerHealth = eng::fieldByName<float>(cm, "tempHealth");
  *crawlerHealth = 100;
  const eng::Vec3 at = crawler.transform().position();
  eng::GameObject& bomb =
      spawn("sticky_bomb", {at.x + 1, 0, 0});  // a push would throw it back, against its crawl
  // With its mover off the bomb stays beside the crawler, and the ring is then opened directly
  // without waiting for the timer.
  bomb.getComponent<scr_explosiveImpact>()->scripMoveBullet->setEnabled(false);
  bomb.transform().find("ring")->gameObject().setActive(true);
  seconds(0.3);  // the ring opens up to its full size
  ASSERT_LT(*crawlerHealth, 100);
  // One hit from 1 away costs 4 * 1.5 / 1 = 6 and leaves 94. The bound of about 93.3 allows for a
  // distance down to 0.9, yet a second hit would fall below it.
  EXPECT_GT(*crawlerHealth,
            100 - 4 * 1.5f / 0.9f);  // the prefab ring: power 1.5, minimum hit 4, about 1 away
  EXPECT_GE(crawler.transform().position().x, at.x);  // it crawled on, and was never thrown 1.5 back
  EXPECT_FALSE(bomb.activeSelf());
  EXPECT_FLOAT_EQ(fm->tempHealth, 100);  // the ring was spent before it reached the floater
}

}  // namespace
