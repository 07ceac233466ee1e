/*
 * Tests what a Rigidbody2D does to its object: gravity, forces, impulses, spin, body types, and
 * the reports for values it cannot use. Most tests build objects through the PhysicsTest fixture,
 * advance the world with step() and compare the result with hand-worked physics, at 0.02 s a step.
 * One test needs no world and checks instead that the component types and their fields can be
 * found by name in the global registry.
 */
#include "PhysicsFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/physics/RegisterPhysics.h"

using eng::Vec2;

TEST_F(PhysicsTest, GravityMovesBodiesAndIsWrittenToTheirTransforms) {
  world.setGravity({0, -10});
  auto& full = object("full", {0, 0});
  auto& rbFull = full.addComponent<eng::Rigidbody2D>();
  full.addComponent<eng::BoxCollider2D>();
  auto& half = object("half", {5, 0});
  auto& rbHalf = half.addComponent<eng::Rigidbody2D>();
  rbHalf.gravityScale = 0.5f;
  half.addComponent<eng::BoxCollider2D>();
  auto& still = object("still", {10, 0});
  still.addComponent<eng::Rigidbody2D>().setType(eng::Rigidbody2D::BodyType::Kinematic);

  step(10);  // 0.2 s
  // -10 for 0.2 s gives -2, and half the gravity scale gives -1. The position is only bounded, as
  // its exact value depends on how the solver integrates.
  EXPECT_NEAR(rbFull.velocity().y, -2, 1e-4);
  EXPECT_NEAR(rbHalf.velocity().y, -1, 1e-4);
  EXPECT_LT(full.transform().position().y, -0.15f);
  EXPECT_NEAR(full.transform().position().y, rbFull.position().y, 1e-6);
  // Kinematic bodies ignore gravity, so the position is compared exactly.
  EXPECT_EQ(still.transform().position().y, 0);
}

// A force acts for one step: Box2D clears forces after every step.
TEST_F(PhysicsTest, ForceActsForTheNextStepOnlyAndImpulseOnce) {
  auto& o = object("o", {0, 0});
  auto& rb = o.addComponent<eng::Rigidbody2D>();
  rb.mass = 2;
  o.addComponent<eng::BoxCollider2D>();
  rb.addForce({10, 0});
  step();
  EXPECT_NEAR(rb.velocity().x, 10.f / 2 * eng::Time::kFixedStep, 1e-5);
  step(3);
  // The speed gained is 10 / 2 * 0.02 = 0.1. A force that went on acting would have raised it to
  // 0.4 by now.
  EXPECT_NEAR(rb.velocity().x, 0.1, 1e-5);

  rb.addImpulse({0, 4});
  step();
  // An impulse changes the velocity at once by impulse / mass, 4 / 2 = 2, with no step length
  // involved.
  EXPECT_NEAR(rb.velocity().y, 2, 1e-5);
  step();
  EXPECT_NEAR(rb.velocity().y, 2, 1e-5);
}

TEST_F(PhysicsTest, VelocitySetBeforeTheFirstStepAndSpinAreApplied) {
  auto& o = object("o", {0, 0});
  auto& rb = o.addComponent<eng::Rigidbody2D>();
  rb.setVelocity({3, 0});
  rb.setAngularVelocity(90);
  // Damping would slow the spin and spoil the exact figure below: 90 degrees/s for 0.2 s is 18
  // degrees.
  rb.angularDamping = 0;
  o.addComponent<eng::CircleCollider2D>();
  // The value must be readable before any step has run.
  EXPECT_EQ(rb.velocity(), (Vec2{3, 0}));
  step(10);
  EXPECT_NEAR(o.transform().position().x, 0.6, 1e-4);
  EXPECT_NEAR(o.transform().rotation(), 18, 1e-2);

  auto& fixed = object("fixed", {5, 0});
  auto& rbFixed = fixed.addComponent<eng::Rigidbody2D>();
  rbFixed.fixedRotation = true;
  fixed.addComponent<eng::BoxCollider2D>();
  rbFixed.addTorque(50);
  step(5);
  EXPECT_EQ(fixed.transform().rotation(), 0);
}

TEST_F(PhysicsTest, BodyTypeCanChangeAtRunTime) {
  world.setGravity({0, -10});
  auto& o = object("o", {0, 0});
  auto& rb = o.addComponent<eng::Rigidbody2D>();
  // Set by name with a capital K, which is accepted; setType below writes the lower-case name
  // back.
  rb.bodyType = "Kinematic";
  o.addComponent<eng::BoxCollider2D>();
  step(5);
  EXPECT_EQ(o.transform().position().y, 0);
  rb.setType(eng::Rigidbody2D::BodyType::Dynamic);
  EXPECT_EQ(rb.bodyType, "dynamic");
  step(5);
  EXPECT_LT(o.transform().position().y, 0);
}

TEST(PhysicsTypes, RegisteredWithTheirFields) {
  eng::registerPhysicsTypes();
  // Called twice on purpose: a second registration has to leave the types usable.
  eng::registerPhysicsTypes();
  const std::pair<const char*, std::vector<const char*>> expected[] = {
      {"Rigidbody2D", {"bodyType", "isKinematic", "gravityScale", "mass", "fixedRotation", "linearDamping"}},
      {"BoxCollider2D", {"isTrigger", "offset", "size", "density", "friction", "bounciness"}},
      {"CircleCollider2D", {"isTrigger", "offset", "radius"}},
      {"PolygonCollider2D", {"isTrigger", "offset", "points"}},
  };
  for (auto& [type, fields] : expected) {
    const eng::ComponentType* t = eng::ComponentTypes::global().find(type);
    // Fatal, because the field lookups below go through this pointer.
    ASSERT_NE(t, nullptr) << type;
    for (const char* f : fields) EXPECT_NE(t->field(f), nullptr) << type << "." << f;
  }
  // Fields bind to the real members, inherited ones included.
  auto made = eng::ComponentTypes::global().find("CircleCollider2D")->make();
  auto& circle = static_cast<eng::CircleCollider2D&>(*made);
  // address() yields an untyped pointer, so each cast below has to match the member's declared
  // type, bool and float here.
  const eng::ComponentType* t = eng::ComponentTypes::global().find("CircleCollider2D");
  *static_cast<bool*>(t->field("isTrigger")->address(circle)) = true;
  *static_cast<float*>(t->field("radius")->address(circle)) = 2;
  EXPECT_TRUE(circle.isTrigger);
  EXPECT_EQ(circle.radius, 2);
  EXPECT_EQ(eng::ComponentTypes::global().find("PolygonCollider2D")->field("points")->kind,
            eng::FieldKind::Vec2List);
}

TEST_F(PhysicsTest, BadValuesAreReportedWithTheirObject) {
  // Created before the objects so that it catches whatever they log.
  eng::LogCapture log;
  auto& parent = object("enemies", {0, 0});
  auto& o = object("bat", {0, 0}, &parent);
  o.addComponent<eng::Rigidbody2D>().bodyType = "floaty";
  o.addComponent<eng::CircleCollider2D>().radius = -1;
  auto& poly = object("bowtie", {5, 0}).addComponent<eng::PolygonCollider2D>();
  // The first edge, (0,0) to (3,3), meets the third, (3,0) to (0,1), at (0.75, 0.75).
  poly.points = {{0, 0}, {3, 3}, {3, 0}, {0, 1}};
  auto& few = object("few", {9, 0}).addComponent<eng::PolygonCollider2D>();
  few.points = {{0, 0}, {1, 1}};
  auto& heavy = object("heavy", {-5, 0});
  heavy.addComponent<eng::Rigidbody2D>().mass = -2;
  heavy.addComponent<eng::BoxCollider2D>();
  for (float scale : {1.f, 2.f, 3.f}) {  // rebuilt fixtures must not repeat the reports
    // Scaling `parent` also scales the bat below it. The first round leaves the scale at 1; the
    // next two change it.
    for (auto* o : {&parent, &heavy, &poly.gameObject()}) o->transform().setLocalScale({scale, scale, 1});
    step();
  }
  EXPECT_TRUE(log.contains(
      "Rigidbody2D on \"enemies/bat\": bodyType \"floaty\" is not one of dynamic, kinematic, static"));
  EXPECT_TRUE(log.contains("on \"enemies/bat\": radius must not be negative"));
  EXPECT_TRUE(log.contains("on \"bowtie\": points: the outline crosses itself"));
  EXPECT_TRUE(log.contains("on \"few\": points: the outline needs at least 3 points, has 2"));
  EXPECT_TRUE(log.contains("Rigidbody2D on \"heavy\": mass must not be negative"));
  // Five bad values over three rounds give five lines: one report for each.
  EXPECT_EQ(log.lines().size(), 5u) << log.lines().back();
}
