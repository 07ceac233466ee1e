/*
 * Checks the crawlers: their bubbles as a health gauge, the helmet, turns at waypoints, the
 * squash, and which ways of being removed score. The fixture adds crawler pools to the floaters'
 * and gives the child a collider. Tests take crawlers out with spawn() and put trigger boxes in
 * their way with place() and waypointAt(). A hit only lowers the health; bubbles, helmet and death
 * follow in a later frame, so frames have to run between a hit and its checks.
 */
#include <cmath>

#include "MonsterFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/monsters/scr_crawler_shield_main.h"
#include "game/monsters/scr_crawler_wayPoints.h"
#include "game/monsters/scr_ghostCrawlerMovement.h"
#include "game/monsters/scr_ghostCrawler_main.h"

namespace {

class Crawlers : public MonsterTest {
 protected:
  void SetUp() override {
    auto pools = floaterPools();
    pools.push_back(entry("ghost_crawler", "monsters/ghost_crawler", 3));
    pools.push_back(entry("ghost_crawler_shield", "monsters/ghost_crawler_shield", 2));
    pools.push_back(entry("ps_crawler", "fx/ps_crawler", 3));
    makeLevel(std::move(pools), true);
    frames(1);
  }
  // The pool's answer is used unchecked, so the tag must be one that SetUp pooled.
  scr_ghostCrawler_main& spawn(eng::Vec3 at, float rotation = 0) {
    return *pool->SpawnFromPool("ghost_crawler", at, rotation)->getComponent<scr_ghostCrawler_main>();
  }
  static int bubblesShown(const std::vector<eng::GameObject*>& bubbles) {
    int n = 0;
    for (auto* b : bubbles) n += b->activeSelf() ? 1 : 0;
    return n;
  }
  // Makes a tagged trigger box. Tag, position and size are all set while the object is staged,
  // before commit hands it to the engine.
  eng::GameObject& place(const std::string& name, const std::string& tag, eng::Vec3 at, eng::Vec2 size) {
    eng::Staging st(engine);
    eng::GameObject& o = st.create(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& c = o.addComponent<eng::BoxCollider2D>();
    c.isTrigger = true;
    c.size = size;
    engine.commit(st);
    return o;
  }
  // Builds on place(), so the object is already committed when its category and mask are narrowed
  // to monsters. The waypoint component goes through a staging of its own, which lets its four
  // settings be filled in before its commit.
  scr_crawler_wayPoints& waypointAt(eng::Vec3 at, float angle, bool turner, bool onGround, bool right) {
    eng::GameObject& o = place("waypoint", "crawler_waypoint", at, {0.4f, 0.4f});
    auto* c = o.getComponent<eng::BoxCollider2D>();
    c->category = "waypoint";  // as the scenes place them
    c->mask = {"monster"};
    eng::Staging st(engine);
    auto& w = o.addComponent<scr_crawler_wayPoints>();
    w.angleToTurn = angle;
    w.turner = turner;
    w.onGround = onGround;
    w.rightDirection = right;
    engine.commit(st);
    return w;
  }
};

TEST_F(Crawlers, BubblesGoByTheTenthOfHealthLost) {
  struct Case {
    float hit;
    int left;
  };
  // Health 10 in the real prefab is 3; the thresholds scale with it.
  const Case cases[] = {{0.5f, 10}, {1, 9}, {3, 7}, {9.99f, 1}};
  // The bubbles left are the tenths of health left, rounded up: a hit of 0.5 leaves 9.5 and all 10
  // bubbles, a hit of 9.99 leaves 0.01 and still one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hit);
    scr_ghostCrawler_main& k = spawn({-5, 0, 0});
    k.health = 10;
    // Switching the crawler off and on begins a new life, which takes up the health of 10 set just
    // above.
    k.gameObject().setActive(false);
    k.gameObject().setActive(true);
    EXPECT_EQ(bubblesShown(k.bubbles), 10);
    k.HitByRay(c.hit);
    frames(1);
    EXPECT_EQ(bubblesShown(k.bubbles), c.left);
    // Bubbles go from the end of the list, so the ones still shown must be the first.
    for (int i = 0; i < c.left; ++i) EXPECT_TRUE(k.bubbles[static_cast<size_t>(i)]->activeSelf()) << i;
    EXPECT_TRUE(k.gameObject().activeSelf());
    k.gameObject().setActive(false);
  }
}

TEST_F(Crawlers, HitExactlyToZeroLosesEveryBubbleAndDiesInThatFrame) {
  scr_ghostCrawler_main& k = spawn({-5, 0, 0});
  frames(1);
  // Exactly zero is death for a crawler, whereas a boss stage at exactly zero still stands.
  k.HitByBullet(k.health);
  EXPECT_TRUE(k.gameObject().activeSelf());  // a hit never kills on the spot
  frames(1);
  EXPECT_EQ(bubblesShown(k.bubbles), 0);
  EXPECT_FALSE(k.gameObject().activeSelf());
  EXPECT_EQ(manager->kills, 1);
  EXPECT_FLOAT_EQ(stats->pointsCollected, k.pointsValue);
  EXPECT_EQ(activeCount("ps_crawler"), 1);
}

TEST_F(Crawlers, HelmetTakesTheFirstDamageAndTheBubblesCountTheBodyOnly) {
  auto& k =
      *pool->SpawnFromPool("ghost_crawler_shield", {-5, 0, 0}, 0)->getComponent<scr_crawler_shield_main>();
  frames(1);
  // Helmet and body share one running health. The helmet is on while more than the body's part has
  // not yet been worn through, so it falls only once the total drops below the body's health.
  EXPECT_FLOAT_EQ(k.tempHealth, k.health + k.shieldHealth);
  k.HitByRay(k.shieldHealth);  // exactly body health left: the helmet holds
  frames(1);
  EXPECT_TRUE(k.shield->activeSelf());
  EXPECT_EQ(bubblesShown(k.bubbles), 10);
  // Half the body's health is left, so 5 of the 10 bubbles remain and the helmet is gone.
  k.HitByRay(k.health / 2);
  frames(2);
  EXPECT_FALSE(k.shield->activeSelf());
  EXPECT_EQ(bubblesShown(k.bubbles), 5);
}

TEST_F(Crawlers, ATurnerTurnsGraduallyAndANonTurnerInOneStep) {
  struct Case {
    bool turner;
    int stepsToFinish;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 51}}) {
    SCOPED_TRACE(c.turner);
    // Down the left wall onto a floor corner.
    scr_ghostCrawler_main& k = spawn({-7, 1, 0}, -90);
    auto* move = k.gameObject().getComponent<scr_ghostCrawlerMovement>();
    scr_crawler_wayPoints& w = waypointAt({-7, -1, 0}, 0, c.turner, true, true);
    int steps = 0;
    while (!move->turnNow && steps < 400) frames(1), ++steps;
    ASSERT_TRUE(move->turnNow);
    int turning = 0;
    // Each tick of 0.02 s is one physics step, so this counts the steps a turn takes: about 1
    // without the gradual turn and about 51 with it.
    while (move->turnNow && turning < 200) {
      engine.tick(0.02);  // one physics step a frame
      ++turning;
    }
    EXPECT_NEAR(turning, c.stepsToFinish, 1);
    EXPECT_NEAR(k.transform().rotation(), 0, 1e-3f);
    if (!c.turner) {
      EXPECT_NEAR(k.transform().position().y, w.landingPosition.y, 0.05f);
    }
    // Then it heads right along the floor.
    const float x = k.transform().position().x;
    seconds(0.5);
    EXPECT_GT(k.transform().position().x, x);
    // Both cases use the same spot, so the old crawler and waypoint are put away; otherwise the
    // next crawler would meet two waypoints there.
    k.gameObject().setActive(false);
    w.gameObject().setActive(false);
  }
}

TEST_F(Crawlers, ALeftwardMinusNinetyWaypointTurnsTheCrawlerUpsideDown) {
  // Starts to the right of the waypoint and has to crawl left to reach it.
  scr_ghostCrawler_main& k = spawn({-3, 1, 0}, 180);
  waypointAt({-4, 1, 0}, -90, false, false, false);
  seconds(2);
  EXPECT_LT(k.transform().localScale().y, 0);
  EXPECT_NEAR(k.transform().rotation(), -90, 1e-3f);
}

TEST_F(Crawlers, TheAreaUnderTheBedDoesNothingButTheChildRemovesIt) {
  // Raised above 1 so that a reset shows: the bed must leave it at 3, the child must bring it back
  // to 1.
  stats->pointsMultiplier = 3;
  scr_ghostCrawler_main& k = spawn({-3, -3, 0});
  place("underBed", "underBed", {-3, -3, 0}, {2, 2});
  seconds(0.3);
  EXPECT_TRUE(k.gameObject().activeSelf());
  EXPECT_EQ(stats->pointsMultiplier, 3);

  k.transform().setPosition({0, -4, 0});  // onto the child
  seconds(0.1);
  EXPECT_FALSE(k.gameObject().activeSelf());
  EXPECT_EQ(stats->pointsMultiplier, 1);
  EXPECT_EQ(manager->kills, 0);
  EXPECT_EQ(activeCount("ps_crawler"), 0);
}

TEST_F(Crawlers, AKillInTheBonusZoneShowsItsMultiplierUprightEvenOnAWall) {
  place("zone", "bonusPointsZone", {-6, 1, 0}, {3, 3});
  // The zone covers y from -0.5 to 2.5, so a crawler starting at 1.5 and heading down is still
  // inside after 0.1 s.
  scr_ghostCrawler_main& k = spawn({-6, 1.5f, 0}, -90);
  seconds(0.1);
  ASSERT_TRUE(k.insideBonusZone);
  k.HitByRay(100);
  frames(1);
  ASSERT_NE(k.textMeshPt, nullptr);
  EXPECT_EQ(k.textMeshPt->text, "2X");
  EXPECT_FLOAT_EQ(k.textMeshPt->gameObject().transform().rotation(), 0);
  // The first kill in the zone raises the multiplier from 1 to 2 before its points are counted.
  EXPECT_FLOAT_EQ(stats->pointsCollected, k.pointsValue * 2);
}

TEST_F(Crawlers, SpeedAndSquashAreDrawnAroundTheirSettings) {
  // Twenty spawns from a pool of three: the copies are reused, and each new life must draw a speed
  // within 3 of the setting, with the squash speed following from that draw.
  for (int i = 0; i < 20; ++i) {
    scr_ghostCrawler_main& k = spawn({-5, 0, 0});
    auto* move = k.gameObject().getComponent<scr_ghostCrawlerMovement>();
    EXPECT_GE(move->tempSpeed, move->speed - 3);
    EXPECT_LE(move->tempSpeed, move->speed + 3);
    EXPECT_FLOAT_EQ(move->squezeSpeed, move->tempSpeed / 250);
  }
  scr_ghostCrawler_main& k = spawn({-5, 0, 0});
  auto* move = k.gameObject().getComponent<scr_ghostCrawlerMovement>();
  // Both start outside any possible scale, so the first step replaces them. At the end, lo below
  // hi proves that the picture did move.
  float lo = 10, hi = -10;
  for (int i = 0; i < 200; ++i) {
    engine.tick(0.02);
    lo = std::min(lo, move->squashed->localScale().x);
    hi = std::max(hi, move->squashed->localScale().x);
  }
  EXPECT_NE(move->squashed, &k.transform());  // the picture squashes, the collider keeps its shape
  EXPECT_GE(lo, move->compressLimit - 1e-4f);
  EXPECT_LE(hi, move->defaultScale + 1e-4f);
  EXPECT_LT(lo, hi);
}

}  // namespace
