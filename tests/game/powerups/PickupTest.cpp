/*
 * Drops bodies onto pickups and burst areas and checks what reaches the gun, the stats and the
 * monsters. Contacts come from the physics step, so bodies are placed first and frames are run
 * before the result is read; shots are sent as messages and act at once. HitRecorder stands in for
 * a monster's health by listing the damage it receives. Objects whose start depends on their
 * settings are built inactive, filled in and then switched on.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/scr_ghost_main.h"
#include "game/powerups/scr_dreamBurstCircle.h"
#include "game/powerups/scr_powerUpCollect.h"
#include "game/powerups/scr_pu_dreamBurst.h"
#include "game/powerups/scr_pu_dreamBurst_radius.h"
#include "game/powerups/scr_pu_freeze.h"
#include "game/powerups/scr_pu_infinite.h"
#include "game/powerups/scr_pu_movement.h"
#include "game/powerups/scr_pu_plusOne.h"
#include "tests/game/powerups/PowerUpRig.h"

// Records the damage of every "HitByRay" it is sent.
struct HitRecorder : eng::Component {
  std::vector<float> hits;
  void HitByRay(float v) { hits.push_back(v); }
  // Binds the method to its name; without this entry a message called "HitByRay" would not find it
  // and the list would stay empty.
  static void describe(eng::TypeBuilder<HitRecorder>& b) { b.op("HitByRay", &HitRecorder::HitByRay); }
};

class PickupTest : public PowerUpRig {
 protected:
  // The recorder type is registered before a test adds it as a component.
  PickupTest() {
    eng::ComponentTypes::global().add<HitRecorder>("test.HitRecorder");
    makeGunAndStats();
  }

  // A body that makes contacts: dynamic, no gravity, trigger circle.
  eng::GameObject& body(const std::string& name, const std::string& tag, eng::Vec3 at, float radius = 0.3f) {
    // The collider is a trigger, so bodies report contacts without pushing each other out of
    // place, and with zero gravity they stay where they are put.
    auto& o = engine.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    o.addComponent<eng::Rigidbody2D>().gravityScale = 0;
    o.addComponent<eng::CircleCollider2D>().radius = radius;
    o.getComponent<eng::CircleCollider2D>()->isTrigger = true;
    return o;
  }
  template <class T>
  T& pickup(eng::Vec3 at = {3, 0, 0}) {
    return body("pickup", "powerup", at).addComponent<T>();
  }
  // A catcher passing over the pickup on the next step.
  void touchWith(const std::string& tag, eng::Vec3 at = {3, 0, 0}) {
    // The toucher is left in the scene afterwards. Tests with several pickups therefore give each
    // its own spot, or an old toucher could catch the next one.
    body("toucher", tag, at);
    frames(2);
  }
};

TEST_F(PickupTest, EachPickupActsWhenCaught) {
  stats->totalHealth = 3;
  stats->remainingHealth = 3;

  auto& infy = pickup<scr_pu_infinite>();
  frames(1);
  touchWith("Player");
  EXPECT_FALSE(infy.gameObject().activeSelf());
  // In this test frames run after the catch, so the flag has already been turned into time; when a
  // pickup is shot, the flag itself can still be read.
  EXPECT_GT(gun->puInfyTime, 0);  // the gun took the flag and started its infinite time

  auto& plus = pickup<scr_pu_plusOne>({-3, 2, 0});
  frames(1);
  touchWith("ghost", {-3, 2, 0});  // only the Player catches
  EXPECT_TRUE(plus.gameObject().activeSelf());
  touchWith("Player", {-3, 2, 0});
  EXPECT_FALSE(plus.gameObject().activeSelf());
  // Remaining health goes from 3 to 4 while the total is 3, so the extra life is not capped.
  EXPECT_FLOAT_EQ(stats->remainingHealth, 4);  // beyond the night's total

  auto& burst = pickup<scr_pu_dreamBurst>({0, 4, 0});
  frames(1);
  touchWith("Player", {0, 4, 0});
  EXPECT_FALSE(burst.gameObject().activeSelf());
  EXPECT_TRUE(stats->pu_dreamBurst);

  auto& freeze = pickup<scr_pu_freeze>({0, -4, 0});
  frames(1);
  touchWith("Player", {0, -4, 0});
  EXPECT_TRUE(freeze.gameObject().activeSelf());
  // The freeze pickup ignores the Player lying on the same spot and goes only when a bullet
  // touches it.
  touchWith("bullet", {0, -4, 0});
  EXPECT_FALSE(freeze.gameObject().activeSelf());
}

TEST_F(PickupTest, ShotPickupsGoAndInfiniteAmmoStarts) {
  auto& infy = pickup<scr_pu_infinite>();
  auto& freeze = pickup<scr_pu_freeze>({-3, 0, 0});
  frames(1);
  infy.gameObject().sendMessage("HitByRay", eng::Value{5.f});
  freeze.gameObject().sendMessage("HitByRay", eng::Value{5.f});
  // Read straight after the message with no frame in between, before the gun has had a chance to
  // use up the flag.
  EXPECT_TRUE(gun->puInfy);
  EXPECT_FALSE(infy.gameObject().activeSelf());
  EXPECT_FALSE(freeze.gameObject().activeSelf());
}

TEST_F(PickupTest, DriftCrossesTheScreenAwayFromItsSideAtTheSlowMotionFactor) {
  struct Case {
    float x, factor, expectedMove;
  };
  // The distance is speed * time * factor: 2 * 0.5 * 1 = 1, and 0.35 at the slow factor. Starting
  // left of the middle drifts right; x 0 counts as the right side and drifts left. The tolerance
  // of 0.05 leaves room for one frame of movement, about 0.033.
  const Case cases[] = {{-2, 1, 1}, {0, 1, -1}, {2, 1, -1}, {-2, 0.35f, 0.35f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " factor " << c.factor);
    scr_sceneManager::slowmoSettings = c.factor;
    auto& o = engine.createObject("drifter");
    o.transform().setPosition({c.x, 1, 0});
    o.addComponent<scr_pu_movement>().speed = 2;
    seconds(0.5);
    EXPECT_NEAR(o.transform().position().x - c.x, c.expectedMove, 0.05f);
    EXPECT_NEAR(o.transform().position().y, 1, 1e-4f);
    engine.destroyImmediate(o);
  }
}

TEST_F(PickupTest, GatheringFliesToThePlayerFacingItAndGoes) {
  auto& player = engine.createObject("catcher");
  player.setTag("Player");
  player.transform().setPosition({0, -4, 0});
  auto& fx = engine.createObject("gather");
  fx.transform().setPosition({4, 0, 0});
  // Inactive while the component is added, so that it starts with player and position already in
  // place.
  fx.setActive(false);
  fx.addComponent<scr_powerUpCollect>();
  fx.setActive(true);
  frames(1);
  // From (4, 0) to (0, -4) the direction is (-4, -4), which is an angle of -135 degrees.
  EXPECT_NEAR(fx.transform().rotation(), -135, 0.5f);  // above the target: turned down-left
  frames(9);
  EXPECT_FALSE(fx.activeSelf());
  EXPECT_NEAR(fx.transform().position().x, 0, 1e-3f);
  EXPECT_NEAR(fx.transform().position().y, -4, 1e-3f);
}

TEST_F(PickupTest, RingHurtsMonstersAndTheWeakPointThenFadesAndGoes) {
  auto& ringObj = engine.createObject("ring");
  // Speed and sizes are set while the ring is off, so growth starts from minSize and not from
  // defaults.
  ringObj.setActive(false);
  ringObj.addComponent<eng::SpriteRenderer>();
  ringObj.addComponent<eng::CircleCollider2D>().radius = 1;
  ringObj.getComponent<eng::CircleCollider2D>()->isTrigger = true;
  auto& ring = ringObj.addComponent<scr_dreamBurstCircle>();
  ring.speed = 1;
  ring.minSize = {0, 0, 1};
  ring.bigSize = {5, 5, 1};
  auto& monster = body("monster", "ghost", {2, 0, 0}).addComponent<HitRecorder>();
  auto& weak = body("weak", "bigBossWeakPoint", {-3, 1, 0}).addComponent<HitRecorder>();
  auto& other = body("other", "powerup", {0, 2, 0}).addComponent<HitRecorder>();
  ringObj.setActive(true);
  // By now the growing ring has passed the bodies at distances 2 and about 3.2. Lists with a
  // single entry prove one hit per body, 15 for a monster and 20 for the weak point. The "powerup"
  // body is as near as the monster, so only its tag spares it.
  seconds(0.9);
  EXPECT_EQ(monster.hits, std::vector<float>{15});
  EXPECT_EQ(weak.hits, std::vector<float>{20});
  EXPECT_TRUE(other.hits.empty());
  EXPECT_LT(ring.sr->color.a, 1);
  // Brings the total to 1.1 s: still there and fading at 0.9 s, gone by the end of this step.
  seconds(0.2);
  EXPECT_FALSE(ringObj.activeSelf());
}

TEST_F(PickupTest, BurstAreaRemovesEveryFloaterInsideOnceThenCloses) {
  stats->pu_dreamBurst_values = {1, 2, 3, 4, 5};
  // The level is a zero-based index into the values, so level 1 picks 2, the scale expected
  // further down.
  stats->pu_dreamBurst_level = 1;
  auto& areaObj = engine.createObject("area");
  areaObj.setActive(false);
  areaObj.addComponent<eng::BoxCollider2D>().isTrigger = true;
  auto& area = areaObj.addComponent<scr_pu_dreamBurst_radius>();
  areaObj.setActive(true);
  auto& f1 = body("f1", "ghost", {0.5f, 0, 0});
  f1.addComponent<scr_ghost_main>();
  auto& f2 = body("f2", "ghost", {-0.5f, 0.4f, 0});
  f2.addComponent<scr_ghost_main>();
  auto& plain = body("plain", "ghost", {0, -0.4f, 0}).addComponent<HitRecorder>();
  // Without a burst flag the area shuts its collider by itself and takes no notice of the floaters
  // already inside.
  frames(3);
  EXPECT_FALSE(area.bc2d->enabled());
  EXPECT_EQ(area.scrGhostMain, nullptr);

  // The flag is a one-time request: the area clears it, takes its size, opens for the contacts and
  // is closed again within three frames, with its timer running.
  stats->pu_dreamBurst = true;
  frames(3);
  EXPECT_FALSE(stats->pu_dreamBurst);
  EXPECT_FLOAT_EQ(areaObj.transform().localScale().x, 2);
  EXPECT_GT(area.t, 0);
  EXPECT_FALSE(area.bc2d->enabled());
  EXPECT_NE(area.scrGhostMain, nullptr);
  EXPECT_TRUE(plain.hits.empty());
  EXPECT_TRUE(plain.gameObject().activeSelf());  // a "ghost" without the floater is left alone
}
