#include "PhysicsFixture.h"
#include "engine/core/Log.h"

using eng::Vec2;

namespace {
// Turns a miss into a name too, so hits and misses compare in one expectation.
std::string hitName(const std::optional<eng::RaycastHit>& h) { return h ? h->gameObject->name() : "nothing"; }
}  // namespace

// No step runs in these tests: queries see objects made and moved in the same frame.
TEST_F(PhysicsTest, RayHitsTheFirstColliderTriggersIncluded) {
  auto& zone = object("zone", {3, 0});
  auto& zoneCollider = box(zone, {1, 1}, true);
  auto& wall = object("wall", {6, 0});
  box(wall, {1, 1}, false);
  auto& behind = object("behind", {-3, 0});
  box(behind, {1, 1}, false);

  auto hit = eng::Physics::raycast({0, 0}, {2, 0});  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &zoneCollider);
  EXPECT_EQ(hit->gameObject, &zone);
  // The zone's near edge is 3 - 0.5 = 2.5. A distance counted in lengths of the direction {2, 0}
  // would be 1.25.
  EXPECT_NEAR(hit->distance, 2.5, 1e-4);
  EXPECT_NEAR(hit->point.x, 2.5, 1e-4);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4);

  zoneCollider.setEnabled(false);
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0})), "wall");
  zoneCollider.setEnabled(true);
  zone.setActive(false);
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0})), "wall");
  wall.setActive(false);
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0})), "nothing");
  EXPECT_EQ(hitName(world.raycast({0, 0}, {-1, 0})), "behind");

  // Far away still counts: the ray has no practical length limit.
  wall.setActive(true);
  wall.transform().setPosition({900, 0});
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0})), "wall");
}

TEST_F(PhysicsTest, RayFilterSkipsRejectedColliders) {
  auto& near = object("near", {2, 0});
  box(near, {1, 1}, true);
  auto& far = object("far", {5, 0});
  box(far, {1, 1}, false);
  // Returning true keeps a collider; the trigger in front is skipped and the ray goes on to 5 -
  // 0.5 = 4.5.
  auto hit = world.raycast({0, 0}, {1, 0}, [](const eng::Collider& c) { return !c.isTrigger; });
  EXPECT_EQ(hitName(hit), "far");
  EXPECT_NEAR(hit->distance, 4.5, 1e-4);
}

TEST_F(PhysicsTest, RayStopsOnlyOnTheCategoriesItMeets) {
  auto& zone = object("zone", {2, 0});
  box(zone, {1, 1}, true).category = "zone";
  auto& plain = object("plain", {4, 0});
  box(plain, {1, 1}, true);
  auto& wall = object("wall", {6, 0});
  box(wall, {1, 1}, false).category = "wall";
  using Cats = eng::CollisionCategories;
  // The plain box has no category set and so answers to "default"; the zone in front of it is
  // passed over.
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0}, Cats::mask({"wall", "default"}))), "plain");
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0}, Cats::mask({"wall"}))), "wall");
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0}, Cats::mask({}))), "zone") << "no names: every category";
  EXPECT_EQ(hitName(eng::Physics::raycast({0, 0}, {1, 0}, Cats::mask({"elsewhere"}))), "nothing");
}

TEST_F(PhysicsTest, RayIgnoresCollidersAroundItsOriginAndRejectsZeroDirection) {
  auto& room = object("room", {0, 0});
  box(room, {4, 4}, false);
  // The origin lies inside the 4 x 4 box, whose far side does not count as a hit either.
  EXPECT_EQ(hitName(world.raycast({0, 0}, {1, 0})), "nothing");

  eng::LogCapture log;
  EXPECT_EQ(hitName(world.raycast({1, 2}, {0, 0})), "nothing");
  EXPECT_TRUE(log.contains("direction is zero")) << (log.lines().empty() ? "" : log.lines()[0]);
}

TEST_F(PhysicsTest, MovingATransformTeleportsItsBody) {
  auto& crate = object("crate", {0, 0});
  box(crate, {1, 1}, false);
  EXPECT_EQ(hitName(world.raycast({-5, 3}, {1, 0})), "nothing");
  crate.transform().setPosition({0, 3});
  EXPECT_EQ(hitName(world.raycast({-5, 3}, {1, 0})), "crate");

  // Through a moved parent too.
  auto& holder = object("holder", {0, 0});
  auto& held = object("held", {0, 0}, &holder);
  box(held, {1, 1}, false);
  holder.transform().setPosition({0, -4});
  EXPECT_EQ(hitName(world.raycast({-5, -4}, {1, 0})), "held");

  // A dynamic body keeps its new place (and is not written back to the old one).
  auto& ball = object("ball", {0, 0});
  auto& rb = ball.addComponent<eng::Rigidbody2D>();
  ball.addComponent<eng::CircleCollider2D>();
  step();
  ball.transform().setPosition({4, 7});
  step();
  EXPECT_NEAR(ball.transform().position().x, 4, 1e-5);
  EXPECT_NEAR(rb.position().y, 7, 1e-5);
}

TEST_F(PhysicsTest, ScalingATransformResizesItsFixtures) {
  auto& crate = object("crate", {0, 0});
  box(crate, {1, 1}, false);
  // At y = 0.8 the ray passes above the half height of 0.5; at scale 2 the half height is 1 and it
  // hits.
  EXPECT_EQ(hitName(world.raycast({-5, 0.8f}, {1, 0})), "nothing");
  crate.transform().setLocalScale({2, 2, 1});
  auto hit = world.raycast({-5, 0.8f}, {1, 0});
  ASSERT_EQ(hitName(hit), "crate");
  EXPECT_NEAR(hit->point.x, -1, 1e-4);

  // A circle under a non-uniform scale takes the larger axis.
  auto& ball = object("ball", {10, 0});
  ball.addComponent<eng::CircleCollider2D>().radius = 0.5f;
  ball.transform().setLocalScale({1, 3, 1});
  EXPECT_EQ(hitName(world.raycast({10, 5}, {0, -1})), "ball");
  // Radius 0.5 * 3 = 1.5, so the top is at y = 1.5; the smaller axis would leave it at 0.5.
  EXPECT_NEAR(world.raycast({10, 5}, {0, -1})->point.y, 1.5, 1e-3);
}

// An L-shaped (concave) outline mirrored by a negative x scale: the notch is mirrored too.
TEST_F(PhysicsTest, NegativeScaleMirrorsAConcavePolygon) {
  auto& ell = object("ell", {0, 0});
  auto& poly = ell.addComponent<eng::PolygonCollider2D>();
  poly.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // At y = 1.5 the L is just 1 wide, its notch covering x from 1 to 2.
  EXPECT_NEAR(world.raycast({5, 1.5f}, {-1, 0})->point.x, 1, 1e-4);
  EXPECT_EQ(hitName(world.raycast({-5, 1.5f}, {1, 0})), "ell");

  // Mirroring also reverses the winding of the points, which the rebuilt pieces have to cope with.
  ell.transform().setLocalScale({-1, 1, 1});
  EXPECT_NEAR(world.raycast({-5, 1.5f}, {1, 0})->point.x, -1, 1e-4);  // into the notch
  EXPECT_NEAR(world.raycast({-5, 0.5f}, {1, 0})->point.x, -2, 1e-4);
  EXPECT_NEAR(world.raycast({5, 1.5f}, {-1, 0})->point.x, 0, 1e-4);
  EXPECT_EQ(hitName(world.raycast({-1.5f, 5}, {0, -1})), "ell");
  // Straight down into the mirrored notch: it stops on the lower arm's top at y = 1, where an
  // unmirrored L would be missed.
  EXPECT_NEAR(world.raycast({-1.5f, 5}, {0, -1})->point.y, 1, 1e-4);
}

TEST_F(PhysicsTest, OverlapPointFindsTheColliderUnderAPoint) {
  auto& a = object("a", {0, 0});
  auto& ca = box(a, {2, 2}, true);
  auto& b = object("b", {1, 0});
  box(b, {2, 2}, false);
  EXPECT_EQ(world.overlapPoint({0.5f, 0}), &ca);  // both contain it: the first made wins
  // b spans x from 0 to 2 and a from -1 to 1, so 1.5 lies in b alone.
  EXPECT_EQ(&world.overlapPoint({1.5f, 0})->gameObject(), &b);
  EXPECT_EQ(world.overlapPoint({5, 5}), nullptr);
  EXPECT_TRUE(ca.overlapPoint({-0.9f, 0.9f}));
  EXPECT_FALSE(ca.overlapPoint({1.5f, 0}));
}

TEST_F(PhysicsTest, QueriesFollowReparentingAndMovedObjectsThatDie) {
  // Reparenting under a parent elsewhere moves the child's collider with it (world pose kept
  // or not), and a query between moves looks again.
  auto& far = object("far", {0, 6});
  auto& child = object("child", {0, 0});
  box(child, {1, 1}, false);
  EXPECT_EQ(hitName(world.raycast({-5, 0}, {1, 0})), "child");
  child.transform().setParent(&far.transform(), false);
  EXPECT_EQ(hitName(world.raycast({-5, 0}, {1, 0})), "nothing");
  EXPECT_EQ(hitName(world.raycast({-5, 6}, {1, 0})), "child");
  far.transform().setPosition({0, -6});
  EXPECT_EQ(hitName(world.raycast({-5, -6}, {1, 0})), "child");

  // A collider nobody moved keeps its fixtures while others move.
  const size_t builds = world.fixtureBuildCount();
  auto& mover = object("mover", {0, 20});
  box(mover, {1, 1}, false);
  EXPECT_EQ(hitName(world.raycast({-5, 20}, {1, 0})), "mover");
  mover.transform().setPosition({0, 22});
  EXPECT_EQ(hitName(world.raycast({-5, 22}, {1, 0})), "mover");
  EXPECT_EQ(world.fixtureBuildCount(), builds + 1) << "only the new collider was built";

  // Moved, then destroyed at once: the next query and step do not see it or trip on it.
  mover.transform().setPosition({0, 30});
  engine.destroyImmediate(mover);
  EXPECT_EQ(hitName(world.raycast({-5, 30}, {1, 0})), "nothing");
  step();
  EXPECT_EQ(hitName(world.raycast({-5, -6}, {1, 0})), "child");
}
