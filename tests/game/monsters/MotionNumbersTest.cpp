// The numbers of the monsters' motions, as the rules give them: the boss's hiding pace, its
// retreat and its final slow motion, how spiders hang, fall and crawl, how crawlers crawl, how a plane's
// wreck drifts, a kid ghost's first second out of reach and a straight-line mover's pace.
#include <cmath>
#include <map>

#include "BossRig.h"
#include "MonsterFixture.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/Time.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_bigBossHealthDisplay.h"
#include "game/monsters/scr_bigMonster_move.h"
#include "game/monsters/scr_ghostCrawlerMovement.h"
#include "game/monsters/scr_ghostCrawler_main.h"
#include "game/monsters/scr_ghost_childrenBurst.h"
#include "game/monsters/scr_ghost_linearMotion.h"
#include "game/monsters/scr_ghost_spider_move.h"
#include "game/monsters/scr_kidGhost_move.h"

namespace {

constexpr float kStep = 0.02f;

class MotionNumbers : public MonsterTest {
 protected:
  void TearDown() override { eng::Time::setScale(1); }

  // The boss prefab between five markers, with its recess low under the room.
  void makeBoss() {
    eng::registerAnimTypes();
    makeLevel({entry("bossPunch", "monsters/bossPunch", 4)});
    auto [m, b] = placeBoss(engine);
    move = m;
    boss = b;
  }
  // The boss out of hiding at once, standing where a shot can hurt it.
  void bossInTheOpen() {
    makeBoss();
    move->hiddenTime = 0;
    frames(1);
    secondsUntil([&] { return !boss->bossSafe && !move->comeback; }, 30);
    frames(2);
    ASSERT_FALSE(boss->bossSafe);
  }
  // Seconds until `done` holds, frame by frame, at most `limit`.
  template <class F>
  double secondsUntil(F done, double limit) {
    int n = 0;
    for (; n < limit * 60 && !done(); ++n) frames(1);
    return n / 60.0;
  }

  scr_bigMonster_move* move = nullptr;
  scr_BigBoss_main* boss = nullptr;
};

// Hidden, the boss's clock runs at a fifth of the frame time: from its first 1.5 to past
// hiddenTime + goDownTime + 1 = 4 takes 12.5 s.
TEST_F(MotionNumbers, TheBossStaysHiddenTwelveAndAHalfSecondsAtTheStart) {
  makeBoss();
  move->hiddenTime = 2;
  move->goDownTime = 1;
  frames(1);
  ASSERT_TRUE(move->comeback);
  EXPECT_NEAR(secondsUntil([&] { return !move->comeback; }, 30), 12.5, 0.05);
}

// After the seventh stage the slow motion (time scale 0.1) holds 1.5 s of real time.
TEST_F(MotionNumbers, TheBossesFinalHurtSlowsTimeForOneAndAHalfSeconds) {
  bossInTheOpen();
  boss->bossStage = 7;
  boss->HitByRay(boss->bossHealth[6] + 1);
  frames(1);
  ASSERT_EQ(boss->bossStage, 8);
  ASSERT_TRUE(boss->freezNow);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0.1f);
  const double hurtAt = eng::Time::realtime();
  while (boss->freezNow && eng::Time::realtime() < hurtAt + 3) frames(1);
  EXPECT_NEAR(eng::Time::realtime() - hurtAt, 1.5, 0.04);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 1);
}

// A lost stage sends the boss 2.5 units straight down from where it is, then into hiding.
TEST_F(MotionNumbers, AHurtBossBacksOffTwoAndAHalfUnitsDown) {
  bossInTheOpen();
  boss->HitByRay(boss->bossHealth[0] + 1);
  frames(1);
  ASSERT_TRUE(move->retreat || move->comeback);
  secondsUntil([&] { return move->comeback; }, 5);
  ASSERT_TRUE(move->comeback);
  const eng::Vec3 at = move->gameObject().transform().position();
  EXPECT_NEAR(move->endPos.x, at.x, 1e-4f);
  EXPECT_NEAR(move->endPos.y, at.y - 2.5f, 1e-4f);
}

class SpiderNumbers : public MonsterTest {
 protected:
  void SetUp() override {
    eng::registerAnimTypes();
    auto pools = floaterPools();
    pools.push_back(entry("ghost_spider", "monsters/ghost_spider", 20));
    pools.push_back(entry("ps_spider", "fx/ps_spider", 3));
    makeLevel(std::move(pools));
    addFloor();
    frames(1);
  }
  scr_ghost_spider_move& spawn(eng::Vec3 at) {
    return *pool->SpawnFromPool("ghost_spider", at, 0)->getComponentInChildren<scr_ghost_spider_move>();
  }
};

// Hanging, a spider lowers itself at its life's speed (hangingSpeed ± 4) times the step length;
// a cut thread lets it fall at twice the gravity; on the floor it sits at y = -3.725 and crawls
// at crawlingSpeed times the step length.
TEST_F(SpiderNumbers, HangFallAndCrawl) {
  float lo = 1e9f, hi = -1e9f;
  scr_ghost_spider_move* s = nullptr;
  for (int i = 0; i < 20; ++i) {
    s = &spawn({-6.f + 0.6f * static_cast<float>(i), 3, 0});
    lo = std::min(lo, s->tempHangingSpeed - s->hangingSpeed);
    hi = std::max(hi, s->tempHangingSpeed - s->hangingSpeed);
  }
  EXPECT_GE(lo, -4);
  EXPECT_LE(hi, 4);
  EXPECT_LT(lo, -3) << "the draw spans the whole range";
  EXPECT_GT(hi, 3);
  frames(2);
  EXPECT_NEAR(s->rb->velocity().y, -s->tempHangingSpeed * kStep, 1e-4f);
  EXPECT_NEAR(s->rb->velocity().x, 0, 1e-4f);

  s->thread->setActive(false);
  frames(2);
  EXPECT_FLOAT_EQ(s->rb->gravityScale, 2);
  frames(60 * 3);
  ASSERT_TRUE(s->onGround);
  EXPECT_FLOAT_EQ(s->gameObject().transform().position().y, -3.725f);
  EXPECT_FLOAT_EQ(s->rb->gravityScale, 0);
  EXPECT_NEAR(s->rb->velocity().x, s->reverseVal * s->crawlingSpeed * kStep, 1e-4f);
}

// A crawler crawls along its right direction at its life's speed times the step length.
TEST_F(MotionNumbers, ACrawlerCrawlsAtItsSpeedTimesTheStepLength) {
  auto pools = floaterPools();
  pools.push_back(entry("ghost_crawler", "monsters/ghost_crawler", 2));
  pools.push_back(entry("ps_crawler", "fx/ps_crawler", 2));
  makeLevel(std::move(pools));
  frames(1);
  eng::GameObject& k = *pool->SpawnFromPool("ghost_crawler", {-5, 0, 0}, 90);
  auto* move = k.getComponent<scr_ghostCrawlerMovement>();
  auto* rb = k.getComponent<eng::Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  frames(2);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, move->tempSpeed * kStep, 1e-4f) << "turned 90 degrees: right is up";
}

// A wreck drifts 1.4 units a second the way its scale faces and sinks 1.2 a second.
TEST_F(MotionNumbers, AWreckDriftsAndSinks) {
  makeLevel({entry("ghost_plane_dead", "fx/ghost_plane_dead", 2), entry("puff", "fx/puff", 4)});
  frames(1);
  for (float facing : {1.f, -1.f}) {
    SCOPED_TRACE(facing);
    eng::GameObject& w = *pool->SpawnFromPool("ghost_plane_dead", {0, 2, 0}, 0);
    eng::Vec3 s = w.transform().localScale();
    s.x = std::fabs(s.x) * facing;
    w.transform().setLocalScale(s);
    const eng::Vec3 from = w.transform().position();
    seconds(1);
    const eng::Vec3 to = w.transform().position();
    EXPECT_NEAR(to.x - from.x, 1.4f * facing, 0.01f);
    EXPECT_NEAR(to.y - from.y, -1.2f, 0.01f);
    w.setActive(false);
  }
}

// A kid ghost's collider stays off until its clock (started at -0.25..0.25) passes 1 s.
TEST_F(MotionNumbers, AKidGhostIsOutOfReachForItsFirstSecond) {
  makeLevel({entry("ghost_kid", "monsters/ghost_kid", 15), entry("ps_floater", "fx/ps_floater", 2),
             entry("puff", "fx/puff", 2), entry("textPoint", "fx/textPoint", 2)});
  frames(1);
  eng::Staging st(engine);
  eng::GameObject& bag = st.create("Bag");
  bag.addComponent<scr_ghost_childrenBurst>();
  engine.commit(st);
  bag.setActive(false);  // the pool's set-up
  bag.transform().setPosition({2, 3, 0});
  bag.setActive(true);
  bag.setActive(false);  // bursts
  std::map<eng::GameObject*, float> startClock;
  for (eng::GameObject* kid : pool->poolDictionary.at("ghost_kid"))
    startClock[kid] = kid->getComponent<scr_kidGhost_move>()->t;
  ASSERT_EQ(startClock.size(), 15u);
  std::map<eng::GameObject*, double> reachableAt;
  for (int f = 1; f <= 90; ++f) {
    frames(1);
    for (auto& [kid, t0] : startClock)
      if (!reachableAt.count(kid) && kid->getComponent<eng::CircleCollider2D>()->enabled())
        reachableAt[kid] = f / 60.0;
  }
  float widest = 0;
  for (auto& [kid, t0] : startClock) {
    EXPECT_LE(std::fabs(t0), 0.25f);
    widest = std::max(widest, std::fabs(t0));
    ASSERT_TRUE(reachableAt.count(kid));
    EXPECT_NEAR(t0 + reachableAt[kid], 1, 0.04) << "started at " << t0;
  }
  EXPECT_GT(widest, 0.15f) << "the start spans the whole range";
}

// A straight-line mover's ratio grows by speed / 100 a second: at speed 50 it is half-way to
// the child after 1 s and gone at 2 s.
TEST_F(MotionNumbers, AStraightLineMoverAtFiftyReachesTheChildInTwoSeconds) {
  makeLevel({});
  eng::Staging st(engine);
  eng::GameObject& m = st.create("mover");
  m.transform().setPosition({4, 2, 0});
  m.addComponent<scr_ghost_linearMotion>().speed = 50;
  engine.commit(st);
  seconds(1);
  EXPECT_NEAR(m.transform().position().x, 2, 0.02f);
  EXPECT_NEAR(m.transform().position().y, -1, 0.03f);
  seconds(0.95);
  EXPECT_TRUE(m.activeSelf());
  seconds(0.1);
  EXPECT_FALSE(m.activeSelf());
}

}  // namespace
