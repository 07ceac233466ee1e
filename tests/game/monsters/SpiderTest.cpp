/*
 * Plays spiders through their life in a small level: lowering on a thread, dropping, crawling to
 * the middle, being hurt by shots and blasts, dying and being reused. A test takes a spider from
 * the pool, reaches its health script and its movement script through two helpers, then either
 * steps frames or calls a handler directly. Health is changed through the public fields, and the
 * outcome is read from the transform, the sprite colour, the animator flags and the pool counts.
 * The last test looks at aiming only, asking where a shot from a fixed muzzle would go.
 */
#include <cmath>

#include "MonsterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_explosionRadius.h"
#include "game/monsters/scr_ghost_spider_main.h"
#include "game/monsters/scr_ghost_spider_move.h"

namespace {

// A level with the room's floor, and spiders in the pool.
class Spiders : public MonsterTest {
 protected:
  void SetUp() override {
    eng::registerAnimTypes();
    auto pools = floaterPools();
    // The spiders and their death effect are added to the base list before makeLevel takes it over
    // by move.
    pools.push_back(entry("ghost_spider", "monsters/ghost_spider", 3));
    pools.push_back(entry("ghost_spider_swing", "monsters/ghost_spider_swing", 2));
    pools.push_back(entry("ps_spider", "fx/ps_spider", 3));
    makeLevel(std::move(pools));
    addFloor();
    frames(1);
  }
  eng::GameObject& spawn(eng::Vec3 at, const std::string& tag = "ghost_spider") {
    return *pool->SpawnFromPool(tag, at, 0);
  }
  // Searches the children too, because on the swinging spider the script sits on an object below
  // the one the pool hands out. The result is dereferenced unchecked, so the object must carry the
  // script.
  static scr_ghost_spider_main& mainOf(eng::GameObject& o) {
    return *o.getComponentInChildren<scr_ghost_spider_main>();
  }
  static scr_ghost_spider_move& moveOf(eng::GameObject& o) {
    return *o.getComponentInChildren<scr_ghost_spider_move>();
  }

  // An explosion ring on a bomb at `at`, switched on now.
  eng::Collider& ringAt(eng::Vec3 at, float power, float minHit) {
    // The bomb and ring are filled in while staged and enter the engine together at the commit, so
    // power and minimum hit are already set by then.
    eng::Staging st(engine);
    eng::GameObject& bomb = st.create("bomb");
    bomb.transform().setPosition(at);
    eng::GameObject& ring = st.create("ring", &bomb);
    ring.setTag("explosionRadius");
    auto& r = ring.addComponent<scr_explosionRadius>();
    r.explosionPower = power;
    r.minHitVal = minHit;
    auto& c = ring.addComponent<eng::CircleCollider2D>();
    c.isTrigger = true;
    engine.commit(st);
    return c;
  }
};

TEST_F(Spiders, AShotThreadDropsAnUnhurtSpiderThatLandsAndCrawlsOn) {
  eng::GameObject& s = spawn({3, 3, 0});
  scr_ghost_spider_move& move = moveOf(s);
  // Half a second lowers it by less than half a unit, which the two bounds below pin down.
  seconds(0.5);
  const float hungAt = s.transform().position().y;
  EXPECT_LT(hungAt, 3);  // lowering itself
  EXPECT_GT(hungAt, 2.5f);

  // The shot goes to the thread object and not to the spider, which is why the health must still
  // be full after the fall.
  move.thread->sendMessage("HitByRay", 1.f);
  EXPECT_FALSE(move.thread->activeSelf());
  seconds(3);
  EXPECT_TRUE(move.onGround);
  EXPECT_FLOAT_EQ(mainOf(s).tempHealth, mainOf(s).health);
  EXPECT_TRUE(s.getComponent<eng::Animator>()->getBool("spider_onGround"));

  const eng::Vec3 landed = s.transform().position();
  seconds(0.5);
  const eng::Vec3 later = s.transform().position();
  EXPECT_FLOAT_EQ(later.y, -3.725f);  // the floor line
  EXPECT_LT(later.x, landed.x);       // right of the middle: crawls to negative x
  EXPECT_FLOAT_EQ(s.transform().rotation(), 0);
}

TEST_F(Spiders, CrawlAndFaceTowardsTheMiddleFromEitherSide) {
  struct Case {
    float x;
    float reverse;
    float scaleSign;
  };
  // The side is taken from the sign of x, even close to the middle: 0.5 gives the same result as
  // 4.
  const Case cases[] = {{4, -1, -1}, {-4, 1, 1}, {0.5f, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    eng::GameObject& s = spawn({c.x, 3, 0});
    EXPECT_EQ(moveOf(s).reverseVal, c.reverse);
    // Only the sign of the scale is compared, so the spider's size may change without breaking
    // this.
    EXPECT_EQ(std::signbit(s.transform().localScale().x), c.scaleSign < 0);
    EXPECT_TRUE(moveOf(s).thread->activeSelf());
    EXPECT_FALSE(moveOf(s).onGround);
  }
}

TEST_F(Spiders, ExplosionsHurtAndPushByDistance) {
  struct Case {
    float dx, dy;
    float power, minHit;
    bool crawling;
    float damage;
    eng::Vec2 push;
  };
  // The expected values fit push = power / distance and damage = minHit times that. In the first
  // row 4 / 2 = 2, so damage is 3 * 2 = 6. In the last the distance is 2.5, so 5 / 2.5 = 2, damage
  // is 1 * 2 = 2 and the sideways share is 2 * -2 / 2.5 = -1.6.
  const Case cases[] = {
      {2, 0, 4, 3, false, 6, {2, 0}},         // hanging: pushed straight away from the ring
      {0, -4, 4, 3, false, 3, {0, -1}},       // twice as far: half the damage and push
      {-2, 1.5f, 5, 1, true, 2, {-1.6f, 0}},  // crawling: only sideways, along the way from the ring
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    eng::GameObject& s = spawn({-3, 2, 0});
    scr_ghost_spider_main& m = mainOf(s);
    // Enough health that no case kills the spider, so the loss can be read off directly.
    m.health = m.tempHealth = 100;
    if (c.crawling) {
      // Switching the thread off is enough to make it fall; three seconds bring it to the floor.
      moveOf(s).thread->setActive(false);
      seconds(3);
      ASSERT_TRUE(moveOf(s).onGround);
    }
    const eng::Vec3 at = s.transform().position();
    // Placed at the spider's current position minus the offset, so the vector from ring to spider
    // is exactly (dx, dy), wherever it hung or landed.
    eng::Collider& ring = ringAt({at.x - c.dx, at.y - c.dy, 0}, c.power, c.minHit);
    moveOf(s).onTriggerEnter(ring);  // the contact itself, without a physics step moving the spider
    EXPECT_NEAR(m.tempHealth, 100 - c.damage, 1e-4f);
    const eng::Vec3 moved = s.transform().position();
    EXPECT_NEAR(moved.x - at.x, c.push.x, 1e-4f);
    EXPECT_NEAR(moved.y - at.y, c.push.y, 1e-4f);
    // A blast also cuts the thread of a hanging spider; for the crawling one it was off already.
    EXPECT_FALSE(moveOf(s).thread->activeSelf());
    EXPECT_FALSE(ring.transform().parent()->gameObject().activeSelf());  // the bomb is spent
    // Takes this spider out of the level before the next case spawns its own at the same place.
    s.setActive(false);
  }
}

TEST_F(Spiders, TurnRedderAsTheyAreHurt) {
  eng::GameObject& s = spawn({-3, 2, 0});
  scr_ghost_spider_main& m = mainOf(s);
  auto* sr = s.getComponent<eng::SpriteRenderer>();
  m.health = 4;
  struct Case {
    float tempHealth;
    eng::Color tint;
  };
  // Green and blue follow tempHealth / health, held at 1: 2 / 4 gives 0.5, 6 / 4 stays white, and
  // 0.001 / 4 is within the tolerance of full red.
  const Case cases[] = {
      {4, {1, 1, 1, 1}}, {6, {1, 1, 1, 1}}, {2, {1, 0.5f, 0.5f, 1}}, {0.001f, {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tempHealth);
    m.tempHealth = c.tempHealth;
    // The tint is worked out during the frame, so a new health value shows only after one.
    frames(1);
    EXPECT_NEAR(sr->color.g, c.tint.g, 1e-3f);
    EXPECT_NEAR(sr->color.b, c.tint.b, 1e-3f);
  }
  m.tempHealth = 0;
  frames(1);  // dies this frame, red all through
  EXPECT_EQ(sr->color, m.changeTo);
  EXPECT_FALSE(s.activeSelf());
  EXPECT_EQ(activeCount("ps_spider"), 1);
  EXPECT_EQ(manager->kills, 1);
}

TEST_F(Spiders, AKilledSwingingSpiderTakesItsSwingAlong) {
  eng::GameObject& swing = spawn({2, 4.9f, 0}, "ghost_spider_swing");
  scr_ghost_spider_main& m = mainOf(swing);
  ASSERT_NE(&m.gameObject(), &swing);
  EXPECT_EQ(m.gameObject().tag(), "ghost");
  seconds(1);
  EXPECT_LT(m.transform().position().y, 4.9f);  // lowered from the hook
  m.HitByRay(100);
  frames(1);
  // The pooled root has to go off, not just the child that carries the script, or the empty swing
  // would stay in the level.
  EXPECT_FALSE(swing.activeSelf());
  EXPECT_EQ(activeCount("ps_spider"), 1);

  // Reused, it starts again at the hook.
  spawn({2, 4.9f, 0}, "ghost_spider_swing");
  eng::GameObject& again = spawn({-2, 4.9f, 0}, "ghost_spider_swing");
  ASSERT_EQ(&again, &swing);
  // The first life lowered the child away from its root, so reuse must put its local position back
  // to zero.
  EXPECT_EQ(m.transform().localPosition(), (eng::Vec3{0, 0, 0}));
  EXPECT_FALSE(again.getComponent<eng::Animator>()->getBool("onGround"));
}

TEST_F(Spiders, AShotGoesForTheBodyAndForTheThreadOnlyWhenTheBodyIsCovered) {
  eng::GameObject& s = spawn({3, 3, 0});
  frames(1);
  // Down and to the left of the spider, so the line of fire runs roughly along the diagonal
  // through the room's middle.
  const eng::Vec2 muzzle{-3, -3};
  auto block = [&](eng::Vec3 at, float radius) -> eng::GameObject& {
    eng::Staging st(engine);
    eng::GameObject& o = st.create("block");
    auto& c = o.addComponent<eng::CircleCollider2D>();
    c.isTrigger = true;
    c.radius = radius;
    c.category = "monster";
    o.transform().setPosition(at);
    engine.commit(st);
    return o;
  };
  const eng::Vec2 body = s.transform().position().xy();
  // With nothing in between, the aim is the body's own position, exactly.
  EXPECT_EQ(monsters::shotPoint(s, muzzle), body);

  // Something right in front of the body: the thread above it is still in the clear.
  eng::GameObject& shield = block({body.x - 0.7f, body.y - 0.7f, 0}, 0.3f);
  auto point = monsters::shotPoint(s, muzzle);
  ASSERT_TRUE(point.has_value());
  // At least half a unit above the body and at the same x means the point lies on the thread.
  EXPECT_GT(point->y, body.y + 0.5f);
  EXPECT_NEAR(point->x, body.x, 1e-3f);

  // Body and thread behind a wall: nothing to aim at.
  block({0, 0, 0}, 2.f);
  EXPECT_FALSE(monsters::shotPoint(s, muzzle).has_value());
  (void)shield;
}

}  // namespace
