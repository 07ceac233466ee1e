/*
 * A shake runs on simulated frames: engine.tick advances it and the resulting camera offset goes
 * to a callback that records it. The tests use those offsets and the count of active shakes to
 * check limits, fading, pausing, bad input and the return to rest. Shakes start on the object
 * itself, through the static shakeOnce, or by a message to a ShakeCamera component; the last two
 * are never handed the fixture's CameraShake and must find it themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/CameraShake.h"
#include "engine/services/Device.h"
#include "engine/services/RegisterServices.h"
#include "engine/services/ShakeCamera.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60;

struct Shaking : ::testing::Test {
  // Declared before shake, which takes a reference to it, so the engine is built first and
  // destroyed last.
  Engine engine;
  CameraShake shake{engine};
  std::vector<Vec2> applied;
  void SetUp() override {
    shake.setApply([this](Vec2 o, float) { applied.push_back(o); });
  }
  // Largest offset allowed on one axis; with both axes at the limit the length is about 1.41 times
  // this.
  float reach(float magnitude) const { return magnitude * CameraShake::kPositionInfluence; }
};
}  // namespace

TEST_F(Shaking, ShakeOnceMovesTheCameraSmoothlyWithinItsMagnitudeAndEnds) {
  CameraShake::shakeOnce(4, 6, 0, 1);
  float largest = 0;
  int frames = 0;
  // The cap of 200 frames turns a shake that never ends into a failed check instead of a hang.
  while (shake.activeShakes() > 0 && frames < 200) {
    engine.tick(kFrame);
    ++frames;
  }
  ASSERT_EQ(applied.size(), static_cast<size_t>(frames));
  EXPECT_NEAR(frames, 60, 1) << "fade-in 0 + fade-out 1 s";
  for (size_t i = 0; i < applied.size(); ++i) {
    Vec2 o = applied[i];
    largest = std::max(largest, o.length());
    EXPECT_LE(std::fabs(o.x), reach(4) + 1e-5);
    EXPECT_LE(std::fabs(o.y), reach(4) + 1e-5);
    // Smooth: roughness 6 moves the noise 0.1 per frame, so steps stay a fraction of the reach.
    if (i > 0) {
      EXPECT_LT((o - applied[i - 1]).length(), reach(4) * 0.5f) << "frame " << i;
    }
  }
  EXPECT_GT(largest, reach(4) * 0.1f) << "it visibly shakes";
  EXPECT_EQ(applied.back(), Vec2{}) << "and comes back to rest";
}

TEST_F(Shaking, FadeInRampsUpAndOverlappingShakesAdd) {
  shake.start(10, 4, 1, 1);
  engine.tick(0.05);
  // After 0.05 s of a 1 s fade-in the strength is 5%; the factor 1.5 leaves room for both axes at
  // their limit.
  EXPECT_LE(shake.offset().length(), reach(10) * 0.05f * 1.5f) << "5% into a one-second fade-in";
  shake.start(10, 4, 0, 2);
  EXPECT_EQ(shake.activeShakes(), 2u);
  // Brings the total to 0.05 + 120/60 = 2.05 s, past the first shake's 1 + 1 s. The second began
  // 0.05 s later and is just at its own 2 s, so extra frames here could change the count below.
  for (int i = 0; i < 120; ++i) engine.tick(kFrame);
  EXPECT_EQ(shake.activeShakes(), 1u) << "the first one ended after 2 s";
}

TEST_F(Shaking, PausedTimeFreezesTheShakeAndLeavingTheSceneEndsIt) {
  shake.start(4, 6, 0, 1);
  engine.tick(kFrame);
  Time::setScale(0);
  Vec2 frozen = shake.offset();
  // 100 frames are 1.67 s of unscaled time, longer than the 1 s shake, so a shake that ignored the
  // scale would have ended.
  for (int i = 0; i < 100; ++i) engine.tick(kFrame);
  EXPECT_EQ(shake.offset(), frozen);
  EXPECT_EQ(shake.activeShakes(), 1u);
  shake.sceneWillUnload();
  EXPECT_EQ(shake.activeShakes(), 0u);
  EXPECT_EQ(applied.back(), Vec2{});
}

TEST_F(Shaking, NonsenseParametersAreReportedAndDoNothing) {
  LogCapture log;
  // Two bad values in one call, and both must be reported. NaN fails every ordering comparison, so
  // a plain "below zero" test would let it through.
  shake.start(-3, NAN, 0, 1);
  EXPECT_TRUE(log.contains("magnitude must be a number of 0 or more"));
  EXPECT_TRUE(log.contains("roughness"));
  for (int i = 0; i < 10; ++i) engine.tick(kFrame);
  EXPECT_EQ(shake.offset(), Vec2{});
}

TEST_F(Shaking, ShakeCameraComponentShakesAndVibratesByName) {
  registerServiceTypes();
  auto& o = engine.createObject("impact");
  auto& c = o.addComponent<ShakeCamera>();
  c.vibrate = true;
  // The count is shared by the whole process, so the test compares it with its earlier value.
  int64_t before = Device::vibrationCount();
  EXPECT_EQ(o.sendMessage("Shake"), 1);
  EXPECT_EQ(shake.activeShakes(), 1u);
  EXPECT_EQ(Device::vibrationCount(), before + 1);
}
