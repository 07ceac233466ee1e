/*
 * Checks how a point to aim at becomes the arm's angle, and how body, gun and head follow from it.
 * The first test calls the angle function directly with a table of targets. The others build a
 * toy, feed it touches and read the resulting transforms after a frame, including the cases where
 * a touch must not aim at all.
 */
#include <cmath>

#include "ToyRig.h"

namespace {

struct AngleCase {
  const char* what;
  eng::Vec2 aim;
  float expected;
};

}  // namespace

// The last argument limits how far the arm dips below level, here 20 degrees on either side. The
// target (1, -10) would give about -84 and is held at -20; its mirror image is held at 200.
// Straight down counts as the left side.
TEST(AimAngle, FromArmToTarget) {
  const AngleCase cases[] = {
      {"level to the right", {4, 0}, 0},
      {"level to the left", {-4, 0}, 180},
      {"straight up", {0, 3}, 90},
      {"up and right", {2, 2}, 45},
      {"up and left", {-2, 2}, 135},
      {"far below on the right", {1, -10}, -20},
      {"far below on the left", {-1, -10}, 200},
      {"straight down", {0, -3}, 200},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(scr_gunAngleCtrl::AimAngle({0, 0}, c.aim, 20), c.expected, 1e-3) << c.what;
}

class Aim : public ToyRig {
 protected:
  float armAngle() const { return armObj->transform().localRotation(); }
  // Facing is the sign of the body's x scale; no rotation is involved.
  bool facingLeft() const { return body->transform().localScale().x < 0; }
  float gunScaleY() const { return gunObj->transform().localScale().y; }
};

TEST_F(Aim, WithoutInputPointsDownToTheLeft) {
  makeToy(90);
  frames(2);
  // The direction of (-5, -2), about 201.8 degrees.
  const float expected = std::atan(2.f / 5.f) * eng::kRadToDeg + 180;
  EXPECT_NEAR(armAngle(), expected, 1e-3);
  EXPECT_TRUE(facingLeft());
  EXPECT_LT(gunScaleY(), 0);
}

TEST_F(Aim, FacingFlipsOnlyAboveNinetyAndComesBack) {
  makeToy();
  frames(1);
  down({0, 3});  // exactly above: 90 degrees
  frames(1);
  EXPECT_NEAR(armAngle(), 90, 1e-3);
  EXPECT_FALSE(facingLeft());
  EXPECT_GT(gunScaleY(), 0);
  EXPECT_FLOAT_EQ(head->transform().localRotation(), 40) << "looking up steeply, the head stays at 40";

  // Just past vertical, about 91 degrees, which is enough to turn the toy.
  moveTo({-0.05f, 3});
  frames(1);
  EXPECT_GT(armAngle(), 90);
  EXPECT_TRUE(facingLeft());
  // Mirroring changes only the sign of x; the size of 0.8 must survive it.
  EXPECT_FLOAT_EQ(body->transform().localScale().x, -0.8f);
  EXPECT_FLOAT_EQ(body->transform().localScale().y, 0.8f);
  EXPECT_LT(gunScaleY(), 0);

  moveTo({3, 1});
  frames(1);
  EXPECT_FALSE(facingLeft());
  EXPECT_FLOAT_EQ(body->transform().localScale().x, 0.8f);
  EXPECT_GT(gunScaleY(), 0);
  // About 18 degrees here, under the head's limit of 40, so the head matches the arm exactly.
  EXPECT_NEAR(head->transform().localRotation(), armAngle(), 1e-3);
}

TEST_F(Aim, HeadMirrorsOnTheLeft) {
  makeToy();
  frames(1);
  down({-4, 1});
  frames(1);
  const float a = armAngle();
  // Above 140 the mirrored angle stays under 40, so the head's limit can't affect the next check.
  // For (-4, 1) the arm is at about 166 and the head at 14.
  ASSERT_GT(a, 140);
  EXPECT_NEAR(head->transform().localRotation(), 180 - a, 1e-3);
}

TEST_F(Aim, FingerAdjustedControlsAimAboveTheFinger) {
  struct Case {
    int setting;
    float expected;
  };
  // With setting 1 the arm points at the finger itself, about -25 degrees. With setting 2 the aim
  // point lies 1.4 higher, at y 0, so the arm is level.
  for (Case c : {Case{1, std::atan2(-1.4f, 3.f) * eng::kRadToDeg}, Case{2, 0.f}}) {
    store->saveInt(keys::setting_controller, c.setting);
    makeToy(60);
    frames(1);
    down({3, -1.4f});
    frames(1);
    EXPECT_NEAR(armAngle(), c.expected, 1e-2) << "setting " << c.setting;
    up();
    frames(2);
    // Each case needs a toy built after its setting was saved, so the old one is removed at once
    // and the rig's list of lights is emptied with it.
    engine.destroyImmediate(*toy);
    lights.clear();
  }
}

TEST_F(Aim, NoAimWhileInteractionIsClosed) {
  makeToy(90);
  scr_sceneManager::interactionOn = false;
  frames(1);
  const float before = armAngle();
  // The finger goes down while interaction is closed and stays down, so no new touch is needed
  // when it opens.
  down({3, 0});
  frames(3);
  EXPECT_FLOAT_EQ(armAngle(), before);
  scr_sceneManager::interactionOn = true;
  frames(1);
  EXPECT_NEAR(armAngle(), 0, 1e-3) << "the same touch aims once interaction opens";
}

TEST_F(Aim, TouchThatBeganOnAButtonNeverAims) {
  makeToy(90);
  button(px({3, 3}));
  frames(1);
  const float before = armAngle();
  down({3, 3});
  frames(1);
  // Sliding off the button doesn't turn the touch into an aiming one; where it began decides.
  moveTo({3, 0});
  frames(3);
  EXPECT_FLOAT_EQ(armAngle(), before);
}
