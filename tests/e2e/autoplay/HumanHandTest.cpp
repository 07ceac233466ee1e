// The person's hand the bot plays with below full skill, at the named presets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Options.h"
#include "autoplay/HumanHand.h"

namespace {

using dreamguard::HumanHand;

constexpr double kAverage = 0.5, kWeak = 0.3;

TEST(HumanHand, PresetsAreNamedOnTheCommandLine) {
  const struct {
    const char* word;
    double skill;
  } cases[] = {{"strong", 1}, {"average", 0.5}, {"weak", 0.3}, {"0.7", 0.7}};
  for (const auto& c : cases) {
    const char* argv[] = {"dreamguard", "--autoplay", "--autoplay-skill", c.word};
    EXPECT_DOUBLE_EQ(dreamguard::parseOptions(4, const_cast<char**>(argv)).autoplaySkill, c.skill) << c.word;
  }
  const char* bad[] = {"dreamguard", "--autoplay", "--autoplay-skill", "Average"};
  try {
    dreamguard::parseOptions(4, const_cast<char**>(bad));
    ADD_FAILURE() << "a preset's name is spelled as --help gives it";
  } catch (const dreamguard::UsageError& e) {
    EXPECT_NE(e.message.find("strong, average, weak"), std::string::npos) << e.message;
  }
  EXPECT_NE(std::string(dreamguard::helpText()).find("average (0.5) or weak (0.3)"), std::string::npos);
}

// Average: 0.35 ± 0.1 s from a new target to the finger on it; weak: 0.49 ± 0.14 s.
TEST(HumanHand, ReactsToEachNewTargetAMomentLate) {
  const struct { double skill, low, high; } cases[] = {{kAverage, 0.25, 0.45}, {kWeak, 0.35, 0.63}};
  for (const auto& c : cases) {
    HumanHand hand(c.skill, 3);
    double sum = 0, least = 1e9, most = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
      const double now = 10.0 * i;
      const double late = hand.reactTo(now) - now;
      sum += late, least = std::min(least, late), most = std::max(most, late);
    }
    EXPECT_GE(least, c.low - 1e-9) << c.skill;
    EXPECT_LE(most, c.high + 1e-9) << c.skill;
    EXPECT_NEAR(sum / n, (c.low + c.high) / 2, 0.01) << c.skill;
    // Spread over the whole range, not one fixed delay.
    EXPECT_GT(most - least, 0.9 * (c.high - c.low)) << c.skill;
  }
  HumanHand perfect(1.0);
  EXPECT_DOUBLE_EQ(perfect.reactTo(5), 5);
}

// Average at 1280×720: about 12 px off a still target; on one crossing the screen at 400 px/s
// the finger trails it by 0.15 s of its motion (60 px) and scatters about 12 + 0.05·400 = 32 px.
TEST(HumanHand, MissesMoreTheFasterTheTargetMoves) {
  auto measure = [](double skill, eng::Vec2 velocity, float height, eng::Vec2& meanOff) {
    HumanHand hand(skill, 11);
    double squares = 0;
    eng::Vec2 sum;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      hand.newTarget();  // a fresh draw each time
      const eng::Vec2 off = hand.aimOffset(velocity, height, 100.0 + i);
      sum = sum + off;
      squares += off.x * off.x + off.y * off.y;
    }
    meanOff = sum * (1.0f / n);
    return std::sqrt(squares / n - (meanOff.x * meanOff.x + meanOff.y * meanOff.y));
  };
  eng::Vec2 mean;
  EXPECT_NEAR(measure(kAverage, {0, 0}, 720, mean), 12, 1.0);
  EXPECT_NEAR(mean.length(), 0, 1.0);
  // The same hand on a screen twice as tall misses by twice the pixels.
  EXPECT_NEAR(measure(kAverage, {0, 0}, 1440, mean), 24, 2.0);
  EXPECT_NEAR(measure(kAverage, {400, 0}, 720, mean), 32, 2.5);
  EXPECT_NEAR(mean.x, -60, 2.5);  // behind the target
  EXPECT_NEAR(mean.y, 0, 2.5);
  // Weak: 16.8 px still.
  EXPECT_NEAR(measure(kWeak, {0, 0}, 720, mean), 16.8, 1.4);
  // Perfect: on the target, moving or not.
  EXPECT_NEAR(measure(1.0, {400, 300}, 720, mean), 0, 1e-6);
  EXPECT_NEAR(mean.length(), 0, 1e-6);
}

// One target's miss stays put between corrections (a person does not re-aim every frame), and is
// drawn again after one (0.25 ± 0.125 s at average).
TEST(HumanHand, CorrectsItsAimNowAndThen) {
  HumanHand hand(kAverage, 5);
  hand.newTarget();
  const eng::Vec2 first = hand.aimOffset({0, 0}, 720, 1.0);
  EXPECT_EQ(hand.aimOffset({0, 0}, 720, 1.1), first);
  EXPECT_NE(hand.aimOffset({0, 0}, 720, 1.4), first);
}

// The clip runs out: the finger lifts, stays up while the gun reloads and comes back a reaction
// (0.35 ± 0.1 s at average) after the clip is full.
TEST(HumanHand, LiftsTheFingerToReload) {
  for (unsigned seed : {1u, 2u, 3u}) {
    HumanHand hand(kAverage, seed);
    const double frame = 1.0 / 60;
    double t = 0;
    for (; t < 1; t += frame) hand.fingerUp(false, t);
    for (; t < 2; t += frame) EXPECT_TRUE(hand.fingerUp(true, t)) << "reloading at " << t;
    const double full = t;
    double back = -1;
    for (; t < 4; t += frame)
      if (!hand.fingerUp(false, t)) {
        back = t;
        break;
      }
    ASSERT_GT(back, 0) << seed;
    EXPECT_GE(back - full, 0.25 - frame) << seed;
    EXPECT_LE(back - full, 0.45 + frame + 1.2) << seed;  // a lapse may add up to 0.9 s
  }
  HumanHand perfect(1.0);
  EXPECT_FALSE(perfect.fingerUp(false, 1.0));
}

// Average: a lapse every 20 s on average, each 0.6 ± 0.3 s with the finger up.
TEST(HumanHand, LapsesNowAndThen) {
  HumanHand hand(kAverage, 9);
  const double frame = 1.0 / 60;
  int lapses = 0;
  double upTime = 0, longest = 0, run = 0;
  bool wasUp = false;
  for (double t = 0; t < 2000; t += frame) {
    const bool up = hand.fingerUp(false, t);
    if (up) upTime += frame, run += frame;
    if (up && !wasUp) ++lapses;
    if (!up && wasUp) longest = std::max(longest, run), run = 0;
    wasUp = up;
  }
  EXPECT_NEAR(lapses, 100, 30);
  EXPECT_NEAR(upTime / lapses, 0.6, 0.1);
  EXPECT_LE(longest, 0.9 + 2 * frame);
}

}  // namespace
