/*
 * Checks how local and world poses convert into each other through a parent, and how reparenting
 * affects pose and activity. Objects are created live on an engine, and results are compared
 * within a small tolerance because they pass through sines and cosines. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace eng;

namespace {
void expectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}
}  // namespace

TEST(Transform, WorldPoseThroughParents) {
  Engine e;
  auto& parent = e.createObject("p");
  auto& child = e.createObject("c", &parent);
  parent.transform().setLocalPosition({10, 0, 1});
  parent.transform().setLocalRotation(90);
  parent.transform().setLocalScale({2, 2, 1});
  child.transform().setLocalPosition({1, 0, 0});
  child.transform().setLocalRotation(10);

  // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves by (10, 0) to (10, 2).
  expectNear(child.transform().position(), {10, 2, 1}, "rotated and scaled offset");
  EXPECT_NEAR(child.transform().rotation(), 100, 1e-4);
  expectNear(child.transform().lossyScale(), {2, 2, 1}, "scale");

  child.transform().setPosition({10, 4, 1});
  // The same steps backwards: (10, 4) less the parent's (10, 0) is (0, 4), which turns back to (4,
  // 0) and halves to (2, 0).
  expectNear(child.transform().localPosition(), {2, 0, 0}, "world set goes back through the parent");
  child.transform().setRotation(0);
  // The parent contributes 90 degrees, so a world angle of 0 needs -90 locally.
  EXPECT_NEAR(child.transform().localRotation(), -90, 1e-4);
}

TEST(Transform, NegativeScaleMirrors) {
  Engine e;
  auto& parent = e.createObject("p");
  auto& child = e.createObject("c", &parent);
  parent.transform().setLocalScale({-1, 1, 1});
  child.transform().setLocalPosition({3, 1, 0});
  child.transform().setLocalRotation(30);
  expectNear(child.transform().position(), {-3, 1, 0}, "mirrored offset");
  EXPECT_NEAR(child.transform().rotation(), -30, 1e-4) << "a mirror turns rotation the other way";
  Vec2 r = child.transform().right();
  // right() is the local axis (cos 30, sin 30) with x mirrored, about (-0.866, 0.5). It can't be
  // rebuilt from rotation() alone, since -30 degrees would give (0.866, -0.5).
  EXPECT_NEAR(r.x, -std::cos(30 * kDegToRad), 1e-4);
  EXPECT_NEAR(r.y, std::sin(30 * kDegToRad), 1e-4);
}

TEST(Transform, ReparentKeepsWorldPoseAndRefusesCycles) {
  Engine e;
  auto& a = e.createObject("a");
  auto& b = e.createObject("b");
  a.transform().setLocalPosition({5, 5, 0});
  a.transform().setLocalRotation(45);
  b.transform().setLocalPosition({1, 2, 0});
  b.transform().setParent(&a.transform());
  expectNear(b.transform().position(), {1, 2, 0}, "world pose kept");
  // b's local angle has to become -45 to cancel the 45 of its new parent.
  EXPECT_NEAR(b.transform().rotation(), 0, 1e-4);
  // b is already a child of a, so this would close a loop. The call leaves a at the root.
  a.transform().setParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr) << "a cycle is refused";
  b.transform().setParent(nullptr);
  expectNear(b.transform().position(), {1, 2, 0}, "back at the root");
  EXPECT_EQ(a.transform().childCount(), 0u);
}

TEST(Transform, DeactivatedParentHidesReparentedChild) {
  Engine e;
  auto& off = e.createObject("off");
  off.setActive(false);
  auto& c = e.createObject("c");
  c.transform().setParent(&off.transform());
  EXPECT_FALSE(c.activeInHierarchy());
  c.transform().setParent(nullptr);
  // Being under an inactive parent did not change the child's own flag, so leaving that parent is
  // enough to make it active again.
  EXPECT_TRUE(c.activeInHierarchy());
}
