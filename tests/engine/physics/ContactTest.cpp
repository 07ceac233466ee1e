/*
 * Tests which contact hooks fire, on which side, in what order and with what data. Each test
 * places colliders with the PhysicsTest helpers, attaches Recorders, moves or steps the world, and
 * then reads the event lists. The early tests cover ordinary enter, stay and exit sequences; the
 * later ones change things while contacts exist, by ignoring a pair, disabling, deactivating or
 * destroying an object inside a callback. The last ones cover colliders on child objects, category
 * masks and fixtures that survive a move. Event order matters in several of them, so does the
 * order in which objects are created.
 */
#include <cmath>

#include "PhysicsFixture.h"

using eng::Vec2;

namespace {

enum class Expect { Trigger, Collision, Nothing };

struct PairCase {
  const char* name;
  std::optional<eng::Rigidbody2D::BodyType> moverBody;  // empty: a static collider
  bool moverTrigger;
  std::optional<eng::Rigidbody2D::BodyType> targetBody;
  bool targetTrigger;
  Expect expect;
};

using BT = eng::Rigidbody2D::BodyType;

// Box2D makes no contact between two bodies when neither is dynamic, so the kinematic rows that
// expect a trigger rely on the engine's own overlap test. Two solids without a dynamic body report
// nothing, and neither do two static colliders, even if one is a trigger.
const PairCase kPairs[] = {
    {"DynamicIntoStaticTrigger", BT::Dynamic, false, std::nullopt, true, Expect::Trigger},
    {"DynamicTriggerIntoStaticSolid", BT::Dynamic, true, std::nullopt, false, Expect::Trigger},
    {"DynamicTriggerIntoDynamicTrigger", BT::Dynamic, true, BT::Dynamic, true, Expect::Trigger},
    {"KinematicIntoStaticTrigger", BT::Kinematic, false, std::nullopt, true, Expect::Trigger},
    {"KinematicTriggerIntoStaticSolid", BT::Kinematic, true, std::nullopt, false, Expect::Trigger},
    {"KinematicIntoKinematicTrigger", BT::Kinematic, false, BT::Kinematic, true, Expect::Trigger},
    {"KinematicIntoStaticBodyTrigger", BT::Kinematic, false, BT::Static, true, Expect::Trigger},
    {"DynamicIntoStaticSolid", BT::Dynamic, false, std::nullopt, false, Expect::Collision},
    {"DynamicIntoKinematicSolid", BT::Dynamic, false, BT::Kinematic, false, Expect::Collision},
    {"KinematicIntoStaticSolid", BT::Kinematic, false, std::nullopt, false, Expect::Nothing},
    {"StaticTriggerOverStaticSolid", std::nullopt, true, std::nullopt, false, Expect::Nothing},
};

// Joins the world helpers with GetParam(), so the test body runs once per row of kPairs, each time
// with a fresh engine.
class ContactPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

}  // namespace

// A mover is teleported into a target, held there, then teleported away: each side sees one
// enter, a stay at every step in between, one exit, and nothing after.
TEST_P(ContactPairs, EnterOnceStayEveryStepExitOnce) {
  const PairCase& p = GetParam();
  auto& mover = object("mover", {-5, 0});
  box(mover, {1, 1}, p.moverTrigger, p.moverBody);
  auto& moverLog = recorder(mover);
  auto& target = object("target", {0, 0});
  box(target, {1, 1}, p.targetTrigger, p.targetBody);
  auto& targetLog = recorder(target);

  step(2);
  EXPECT_TRUE(moverLog.events.empty());

  // Both boxes reach 0.5 from their centre, so 0.9 leaves an overlap of 0.1. The next step reports
  // the enter and the three after it the stays.
  mover.transform().setPosition({0.9f, 0});
  step(1);
  step(3);
  // Far out of reach again: one step for the exit, then two in which nothing more may arrive.
  mover.transform().setPosition({5, 0});
  step(1);
  step(2);

  const char* kind = p.expect == Expect::Collision ? "collision" : "trigger";
  const char* other = p.expect == Expect::Collision ? "trigger" : "collision";
  for (Recorder* r : {&moverLog, &targetLog}) {
    SCOPED_TRACE(r == &moverLog ? "mover" : "target");
    if (p.expect == Expect::Nothing) {
      // The message is evaluated only on failure, when the list has an entry and front() is valid.
      EXPECT_TRUE(r->events.empty()) << r->events.front();
      continue;
    }
    EXPECT_EQ(r->count(std::string(kind) + "-enter"), 1);
    EXPECT_EQ(r->count(std::string(kind) + "-stay"), 3);
    EXPECT_EQ(r->count(std::string(kind) + "-exit"), 1);
    // 1 enter + 3 stays + 1 exit. The total also rules out events of the other kind.
    EXPECT_EQ(r->events.size(), 5u);
    EXPECT_EQ(r->count(std::string(other) + "-enter"), 0);
  }
  if (p.expect != Expect::Nothing) {
    // Each side is told about the other one, not about itself.
    EXPECT_EQ(moverLog.events.front(), std::string(kind) + "-enter target");
    EXPECT_EQ(targetLog.events.back(), std::string(kind) + "-exit mover");
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Physics, ContactPairs, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// A kinematic trigger moved by its velocity, as a tracer is, enters and leaves a static wall.
TEST_F(PhysicsTest, MovingKinematicTriggerCrossesStaticCollider) {
  auto& tracer = object("tracer", {-3, 0});
  box(tracer, {0.2f, 0.2f}, true, BodyType::Kinematic);
  tracer.getComponent<eng::Rigidbody2D>()->setVelocity({10, 0});
  auto& log = recorder(tracer);
  auto& wall = object("wall", {0, 0});
  box(wall, {0.5f, 4}, false);

  // 60 steps of 0.02 s at speed 10 lead from -3 to 9. The boxes overlap while the centres are
  // within 0.25 + 0.1 = 0.35, a stretch of 0.7, and a step covers 0.2, so the tracer cannot jump
  // over the wall.
  step(60);  // 12 units
  EXPECT_NEAR(tracer.transform().position().x, 9, 1e-3);
  EXPECT_EQ(log.count("trigger-enter"), 1);
  EXPECT_EQ(log.count("trigger-exit"), 1);
  EXPECT_GE(log.count("trigger-stay"), 1);
}

TEST_F(PhysicsTest, CollisionCarriesOtherSideNormalAndRelativeVelocity) {
  world.setGravity({0, -9.81f});
  auto& ground = object("ground", {0, 0});
  box(ground, {10, 1}, false);
  auto& groundLog = recorder(ground);
  auto& crate = object("crate", {0, 3});
  box(crate, {1, 1}, false, BodyType::Dynamic);
  auto& crateLog = recorder(crate);

  // Stops at the first contact, so that lastCollision still holds the enter. The crate falls 2
  // units, which takes about 0.64 s or 32 steps; 100 is just a limit.
  for (int i = 0; i < 100 && crateLog.events.empty(); ++i) step();
  // Fatal, because lastCollision is empty until a collision hook has run.
  ASSERT_EQ(crateLog.events, std::vector<std::string>{"collision-enter ground"});
  // Refers to the recorder's own copy, which later stay events overwrite, so it has to be read
  // before the next step.
  const eng::Collision& c = *crateLog.lastCollision;
  EXPECT_EQ(c.gameObject, &ground);
  EXPECT_EQ(c.collider, ground.getComponent<eng::BoxCollider2D>());
  EXPECT_EQ(c.ownCollider, crate.getComponent<eng::BoxCollider2D>());
  // The ground has a collider but no Rigidbody2D.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_NEAR(c.normal.x, 0, 1e-4);
  EXPECT_NEAR(c.normal.y, 1, 1e-4);  // from the ground towards the crate
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].point.y, 0.5, 0.02);
  // A fall of 2 units ends at about 6.3, so this is the speed at impact and not the one left after
  // the solver has stopped the crate.
  EXPECT_LT(c.relativeVelocity.y, -5);  // the crate's velocity relative to the ground

  const eng::Collision& g = *groundLog.lastCollision;
  // Seen from the ground, the same contact has its normal and relative velocity reversed.
  EXPECT_EQ(g.gameObject, &crate);
  EXPECT_EQ(g.rigidbody, crate.getComponent<eng::Rigidbody2D>());
  EXPECT_NEAR(g.normal.y, -1, 1e-4);
  EXPECT_GT(g.relativeVelocity.y, 5);

  // Resting on the ground, it stays in contact at every step.
  step(25);
  EXPECT_EQ(crateLog.count("collision-stay"), 25);
  EXPECT_EQ(crateLog.count("collision-exit"), 0);
  // The ground's top is at 0.5 and half the crate is 0.5, so its centre rests at 1.
  EXPECT_NEAR(crate.transform().position().y, 1, 0.02);
}

TEST_F(PhysicsTest, IgnoredPairNeverReportsAndPassesThrough) {
  world.setGravity({0, -9.81f});
  auto& floor = object("floor", {0, 0});
  auto& floorCollider = box(floor, {10, 1}, false);
  auto& floorLog = recorder(floor);
  auto& zone = object("zone", {0, -3});
  box(zone, {10, 1}, true);
  auto& zoneLog = recorder(zone);
  auto& ball = object("ball", {0, 2});
  box(ball, {0.5f, 0.5f}, false, BodyType::Dynamic);
  auto& ballLog = recorder(ball);
  // Ignoring applies to this pair of colliders, not to the ball as a whole, which is why the zone
  // below the floor still notices it.
  world.ignoreCollision(*ball.getComponent<eng::BoxCollider2D>(), floorCollider);

  step(80);
  EXPECT_LT(ball.transform().position().y, -4);  // fell through the floor
  EXPECT_TRUE(floorLog.events.empty());
  EXPECT_EQ(ballLog.count("collision-enter"), 0);
  EXPECT_EQ(zoneLog.count("trigger-enter"), 1);  // other pairs still report

  world.ignoreCollision(*ball.getComponent<eng::BoxCollider2D>(), floorCollider, false);
  ball.transform().setPosition({0, 2});
  // The ball has been falling for 1.6 s, and a teleport by itself does not stop it.
  ball.getComponent<eng::Rigidbody2D>()->setVelocity({0, 0});
  step(50);
  EXPECT_EQ(floorLog.count("collision-enter"), 1);
  // Floor top 0.5 plus half the ball, 0.25. The fall of 1.25 units takes about 0.5 s of the 1 s
  // stepped.
  EXPECT_NEAR(ball.transform().position().y, 0.75, 0.02);
}

TEST_F(PhysicsTest, IgnoringATouchingPairEndsItAtTheNextStep) {
  auto& a = object("a", {0, 0});
  auto& ca = box(a, {1, 1}, true, BodyType::Dynamic);
  auto& aLog = recorder(a);
  auto& b = object("b", {0.5f, 0});
  auto& cb = box(b, {1, 1}, true);
  step();
  ASSERT_EQ(aLog.count("trigger-enter"), 1);
  // The static call takes no world, yet has to reach the one this fixture owns.
  eng::Physics::ignoreCollision(ca, cb);
  step(3);
  // The first of the three steps gives the exit in place of a stay, and the other two add nothing.
  EXPECT_EQ(aLog.events.back(), "trigger-exit b");
  EXPECT_EQ(aLog.count("trigger-exit"), 1);
  EXPECT_EQ(aLog.count("trigger-stay"), 0);
}

TEST_F(PhysicsTest, DeactivationAndDisablingEndContactsAtOnce) {
  auto& mover = object("mover", {0, 0});
  auto& moverCollider = box(mover, {1, 1}, false, BodyType::Dynamic);
  auto& moverLog = recorder(mover);
  auto& zone = object("zone", {0.5f, 0});
  box(zone, {1, 1}, true);
  auto& zoneLog = recorder(zone);
  step();
  ASSERT_EQ(zoneLog.count("trigger-enter"), 1);

  mover.setActive(false);
  EXPECT_EQ(zoneLog.events.back(), "trigger-exit mover");  // before any further step
  EXPECT_EQ(moverLog.count("trigger-exit"), 0);            // its own components are off
  step(3);
  // Still one enter and one exit: the steps must not report the exit a second time.
  EXPECT_EQ(zoneLog.events.size(), 2u);

  mover.setActive(true);
  step();
  EXPECT_EQ(zoneLog.count("trigger-enter"), 2);
  // The pair was forgotten on deactivation, so the same overlap counts as a new enter for both
  // sides.
  EXPECT_EQ(moverLog.count("trigger-enter"), 2);

  // A collider switched off alone: the rest of its object still hears the exit.
  moverCollider.setEnabled(false);
  EXPECT_EQ(moverLog.events.back(), "trigger-exit zone");
  EXPECT_EQ(zoneLog.events.back(), "trigger-exit mover");
  step(2);
  EXPECT_EQ(zoneLog.count("trigger-exit"), 2);
}

// Destroying is deferred: the destroyed side hears no more, the others get their exits, and
// the object is gone at the end of the frame.
TEST_F(PhysicsTest, DestroyingInsideTriggerEnterIsSafe) {
  auto& bullet = object("bullet", {-5, 0});
  box(bullet, {0.5f, 0.5f}, true, BodyType::Dynamic);
  int bulletEnters = 0;
  recorder(bullet).onEnter = [&](eng::Collider&) {
    ++bulletEnters;
    // Both zones are touched in the same step. The bullet asks for its end on the first enter and
    // hears nothing of the second, while both zones still get an enter and an exit.
    engine.destroy(bullet);
  };
  auto& zoneA = object("zoneA", {0, 0});
  box(zoneA, {1, 1}, true);
  auto& logA = recorder(zoneA);
  auto& zoneB = object("zoneB", {0.2f, 0});
  box(zoneB, {1, 1}, true);
  auto& logB = recorder(zoneB);

  bullet.transform().setPosition({0.1f, 0});
  step();
  // `bullet` is now a dangling reference, so the object is looked up by name.
  EXPECT_EQ(engine.find("bullet"), nullptr);
  EXPECT_EQ(bulletEnters, 1);
  EXPECT_EQ(logA.events, (std::vector<std::string>{"trigger-enter bullet", "trigger-exit bullet"}));
  EXPECT_EQ(logB.events, (std::vector<std::string>{"trigger-enter bullet", "trigger-exit bullet"}));
  step(2);
  EXPECT_EQ(logA.events.size(), 2u);
  EXPECT_EQ(world.touchingPairCount(), 0u);
}

TEST_F(PhysicsTest, DestroyingAtOnceInsideACallbackDropsContactsNamingTheDead) {
  auto& zoneA = object("zoneA", {0, 0});
  box(zoneA, {1, 1}, true);
  auto& logA = recorder(zoneA);
  auto& zoneB = object("zoneB", {0.2f, 0});
  box(zoneB, {1, 1}, true);
  auto& logB = recorder(zoneB);
  auto& bullet = object("bullet", {0.1f, 0});
  box(bullet, {0.5f, 0.5f}, true, BodyType::Dynamic);
  // Here the object dies during the callback itself, so `other` must not be used after the call.
  // zoneA is created first and its contact is expected first; the contact with zoneB is then
  // dropped before it is reported.
  logA.onEnter = [&](eng::Collider& other) { engine.destroyImmediate(other.gameObject()); };

  step(2);
  EXPECT_EQ(engine.find("bullet"), nullptr);
  // No exit follows, unlike with a deferred destroy, as there is no live object left to name.
  EXPECT_EQ(logA.events, std::vector<std::string>{"trigger-enter bullet"});
  EXPECT_TRUE(logB.events.empty());
  EXPECT_EQ(world.touchingPairCount(), 0u);
}

// Every contact of a step is reported even when a callback switches a collider off midway;
// that collider's exits follow the step's reports.
TEST_F(PhysicsTest, ContactsOfAStepSurviveAColliderSwitchedOffByACallback) {
  auto& area = object("area", {0, 0});
  auto& areaCollider = box(area, {4, 4}, true);
  auto& areaLog = recorder(area);
  // Runs again for m1 and m2, when the collider is already off, so switching it off twice must
  // change nothing.
  areaLog.onEnter = [&](eng::Collider&) { areaCollider.setEnabled(false); };
  std::vector<Recorder*> logs;
  const char* names[] = {"m0", "m1", "m2"};
  for (int i = 0; i < 3; ++i) {
    // Centres at -1, 0 and 1 with a width of 0.5: all three lie inside the area, and none touches
    // another.
    auto& m = object(names[i], {-1.f + static_cast<float>(i), 0});
    box(m, {0.5f, 0.5f}, false, BodyType::Dynamic);
    logs.push_back(&recorder(m));
  }

  step();
  EXPECT_EQ(areaLog.events,
            (std::vector<std::string>{"trigger-enter m0", "trigger-enter m1", "trigger-enter m2",
                                      "trigger-exit m0", "trigger-exit m1", "trigger-exit m2"}));
  for (Recorder* l : logs)
    EXPECT_EQ(l->events, (std::vector<std::string>{"trigger-enter area", "trigger-exit area"}));
  step(2);
  EXPECT_EQ(areaLog.events.size(), 6u);
}

// A collider on a child of a body moves with that body, and its contacts reach the body's
// object as well as its own.
TEST_F(PhysicsTest, ChildColliderRidesOnTheParentBody) {
  world.setGravity({0, -10});
  auto& parent = object("parent", {0, 5});
  parent.addComponent<eng::Rigidbody2D>();
  auto& parentLog = recorder(parent);
  auto& child = object("child", {0, 0}, &parent);
  // object() sets a world position, which puts the child at the origin, 5 below its parent. The
  // local position moves it to (2, 5), right above the zone.
  child.transform().setLocalPosition({2, 0});
  box(child, {0.5f, 0.5f}, true);
  auto& childLog = recorder(child);
  auto& zone = object("zone", {2, 0});
  box(zone, {2, 1}, true);

  step();
  EXPECT_EQ(world.bodyCount(), 2u);  // the parent's and the zone's: the child has none of its own
  // The child touches once its centre is at 0.5 + 0.25 = 0.75, after a fall of 4.25 units: about
  // 0.92 s, or 46 steps.
  for (int i = 0; i < 100 && childLog.events.empty(); ++i) step();
  EXPECT_EQ(childLog.events.front(), "trigger-enter zone");
  EXPECT_EQ(parentLog.events.front(), "trigger-enter zone");
  EXPECT_NEAR(child.transform().position().x, 2, 1e-4);
  EXPECT_LT(child.transform().position().y, 1);
}

// A pair touches only when each side's mask holds the other's category; no names mean the
// default category and every mask. The kinematic cases take the engine's own trigger test.
TEST_F(PhysicsTest, CategoriesAndMasksDecideWhichPairsTouch) {
  struct Case {
    const char* name;
    BodyType moverBody;
    const char* moverCategory;
    std::vector<std::string> moverMask;
    const char* targetCategory;
    std::vector<std::string> targetMask;
    bool touches;
  };
  const Case cases[] = {
      {"unnamed on both sides", BodyType::Dynamic, "", {}, "", {}, true},
      {"mask names the other", BodyType::Dynamic, "crowd", {"wall"}, "wall", {}, true},
      {"mask leaves the other out", BodyType::Dynamic, "crowd", {"wall"}, "crowd", {}, false},
      {"the other's mask leaves it out", BodyType::Dynamic, "crowd", {}, "wall", {"zone"}, false},
      {"default named in a mask", BodyType::Dynamic, "crowd", {"default"}, "", {}, true},
      {"kinematic, mask names the other", BodyType::Kinematic, "crowd", {"wall"}, "wall", {}, true},
      {"kinematic, mask leaves it out", BodyType::Kinematic, "crowd", {"zone"}, "wall", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& target = object("target", {0, 0});
    auto& tc = box(target, {1, 1}, true);
    tc.category = c.targetCategory;
    tc.mask = c.targetMask;
    auto& targetLog = recorder(target);
    auto& mover = object("mover", {5, 0});
    auto& mc = box(mover, {1, 1}, true, c.moverBody);
    mc.category = c.moverCategory;
    mc.mask = c.moverMask;
    // Category, mask and position are set before any step, so the first step already sees their
    // final values.
    mover.transform().setPosition({0.2f, 0});
    step(3);
    EXPECT_EQ(targetLog.count("trigger-enter"), c.touches ? 1 : 0);
    EXPECT_EQ(world.touchingPairCount(), c.touches ? 1u : 0u);
    // Destroyed at once so that the next case starts without leftovers and can use the same names
    // again.
    engine.destroyImmediate(mover);
    engine.destroyImmediate(target);
  }
}

// A collider that moves, turns, grows or mirrors inside its body (a boss's swaying hand) keeps
// its fixtures: its touches go on without a fresh enter, and queries see it where it now is.
TEST_F(PhysicsTest, ColliderMovingInsideItsBodyKeepsItsFixturesAndTouches) {
  auto& body = object("body", {0, 0});
  body.addComponent<eng::Rigidbody2D>();
  auto& hand = object("hand", {0, 0}, &body);
  auto& outline = hand.addComponent<eng::PolygonCollider2D>();
  outline.points = {{-1, -1}, {1, -1}, {1, 1}, {0.2f, 0.2f}, {-1, 1}};  // concave: two pieces or more
  outline.isTrigger = true;
  auto& log = recorder(hand);
  auto& zone = object("zone", {0, 0});
  box(zone, {6, 6}, true);

  step();
  // Baseline taken after the first step, once the fixtures exist; the poses below must not raise
  // it.
  const size_t builds = world.fixtureBuildCount();
  struct Pose {
    Vec2 at;
    float degrees;
    Vec2 scale;
  };
  for (Pose p : {Pose{{0.5f, 0}, 0, {1, 1}}, Pose{{1, 0.3f}, 30, {1, 1}}, Pose{{0.8f, 0}, -20, {1.5f, 0.7f}},
                 Pose{{0.6f, 0.1f}, 10, {-1, 1}}}) {
    hand.transform().setLocalPosition(p.at);
    hand.transform().setLocalRotation(p.degrees);
    hand.transform().setLocalScale({p.scale.x, p.scale.y, 1});
    step();
    // (0, -0.8) lies just above the outline's lower edge, clear of the notch, and the matrix
    // carries it to where the hand now is. The zone covers the same spot, so the predicate has to
    // single out the outline.
    Vec2 inside = hand.transform().worldMatrix().apply({0, -0.8f});
    EXPECT_TRUE(world.overlapPoint(inside, [&](const eng::Collider& c) { return &c == &outline; }))
        << "at " << p.at.x << ", " << p.at.y;
  }
  EXPECT_EQ(world.fixtureBuildCount(), builds);
  EXPECT_EQ(log.count("trigger-enter"), 1);
  EXPECT_EQ(log.count("trigger-exit"), 0);
  // One stay for each of the four poses: no step lost the touch or began it anew.
  EXPECT_EQ(log.count("trigger-stay"), 4);

  outline.points = {{-1, -1}, {1, -1}, {0, 1}};  // a new outline is built anew
  step();
  EXPECT_EQ(world.fixtureBuildCount(), builds + 1);
}
