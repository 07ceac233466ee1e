/*
 * Checks the engine's clocks, the routines that wait on them and the random number source. Scaled
 * time drives fixed steps and wait(), while real time drives waitReal() and goes on at scale 0.
 * The tests count on a new Engine starting the clock from zero at scale 1, so each sets its scale
 * after making the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {
struct StepCounter : Component {
  int steps = 0, frames = 0;
  void onPhysicsStep() override { ++steps; }
  void onFrame() override { ++frames; }
};
}  // namespace

TEST(Time, FixedStepsFollowTheScale) {
  struct Case {
    float scale;
    int expectedSteps;
  };
  // With a fixed step of 0.02 s, one real second at scale 1 gives 50 steps. At 0.1 it gives 0.1 s
  // of scaled time and so 5 steps, and at 0 none.
  for (Case c : {Case{1.f, 50}, Case{0.1f, 5}, Case{0.f, 0}}) {
    Engine e;
    auto& counter = e.createObject("c").addComponent<StepCounter>();
    Time::setScale(c.scale);
    for (int i = 0; i < 60; ++i) e.tick(1.0 / 60);  // one real second
    EXPECT_EQ(counter.steps, c.expectedSteps) << "scale " << c.scale;
    EXPECT_EQ(counter.frames, 60) << "frames run whatever the scale";
    EXPECT_NEAR(Time::realtime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::time(), c.scale, 1e-4);
  }
}

TEST(Time, OneFrameIsCappedButRealTimeIsNot) {
  Engine e;
  auto& counter = e.createObject("c").addComponent<StepCounter>();
  e.tick(2.0);
  EXPECT_FLOAT_EQ(Time::unscaledDelta(), 0.1f);
  EXPECT_FLOAT_EQ(Time::delta(), 0.1f);
  // The 2 s frame is cut to 0.1 s, which holds five steps of 0.02 s, so a long stall can't set off
  // a hundred steps at once.
  EXPECT_EQ(counter.steps, 5);
  EXPECT_DOUBLE_EQ(Time::realtime(), 2.0);
}

namespace {
struct Waiter : Component {
  std::vector<std::string> log;
  Routine scaled() {
    co_await wait(0.5);
    log.push_back("scaled");
  }
  Routine real() {
    co_await waitReal(0.5);
    log.push_back("real");
  }
  Routine frames() {
    log.push_back("frame0");
    co_await nextFrame();
    log.push_back("frame1");
  }
};
}  // namespace

TEST(Routines, ScaledWaitsStopAtTimeScaleZero) {
  Engine e;
  auto& w = e.createObject("w").addComponent<Waiter>();
  w.startRoutine(w.scaled());
  w.startRoutine(w.real());
  w.startRoutine(w.frames());
  EXPECT_EQ(w.log, (std::vector<std::string>{"frame0"})) << "a routine runs at once up to its first wait";
  Time::setScale(0);
  for (int i = 0; i < 60; ++i) e.tick(1.0 / 60);
  // One real second passes at scale 0, so the 0.5 s real wait ends but the scaled one has not
  // moved. nextFrame() does not depend on the scale.
  EXPECT_EQ(w.log, (std::vector<std::string>{"frame0", "frame1", "real"}));
  Time::setScale(1);
  // 29 frames make about 0.483 s, just short of the 0.5 s wait; the thirtieth reaches it.
  for (int i = 0; i < 29; ++i) e.tick(1.0 / 60);
  EXPECT_EQ(w.log.size(), 3u);
  e.tick(1.0 / 60);
  EXPECT_EQ(w.log.back(), "scaled");
  EXPECT_EQ(e.routineCount(), 0u);
}

TEST(Routines, StopWhenTheObjectIsDeactivated) {
  Engine e;
  auto& o = e.createObject("w");
  auto& w = o.addComponent<Waiter>();
  w.startRoutine(w.scaled());
  o.setActive(false);
  // Switching the object back on does not resume the routine, which was dropped when the object
  // went inactive.
  o.setActive(true);
  for (int i = 0; i < 60; ++i) e.tick(1.0 / 60);
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(e.routineCount(), 0u);
}

TEST(Routines, DeactivatingItsOwnObjectFromInsideIsSafe) {
  struct SelfStopper : Component {
    int after = 0;
    Routine run() {
      co_await nextFrame();
      gameObject().setActive(false);
      ++after;  // the frame is finished, not torn down under our feet
      co_await nextFrame();
      ++after;
    }
  };
  Engine e;
  auto& s = e.createObject("s").addComponent<SelfStopper>();
  s.startRoutine(s.run());
  for (int i = 0; i < 5; ++i) e.tick(1.0 / 60);
  // The code up to the next co_await still runs after the object is switched off, but nothing
  // resumes the routine from there, so the second increment is not reached.
  EXPECT_EQ(s.after, 1);
  EXPECT_EQ(e.routineCount(), 0u);
}

TEST(Random, RangesAndSeeding) {
  Random::seed(7);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10) << "whole numbers come from a half-open range";
    // Zero is one of ten values, so 2000 draws without it would be next to impossible.
    sawMin |= v == 0;
    float f = Random::range(0.2f, 0.7f);
    ASSERT_GE(f, 0.2f);
    ASSERT_LE(f, 0.7f);
  }
  EXPECT_TRUE(sawMin);
  // An empty range gives back its lower bound.
  EXPECT_EQ(Random::range(3, 3), 3);
  Random::seed(42);
  int a = Random::range(0, 1000000);
  Random::seed(42);
  EXPECT_EQ(Random::range(0, 1000000), a);
}
