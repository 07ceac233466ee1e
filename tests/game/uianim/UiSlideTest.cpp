/*
 * Checks elements that slide into place when the night starts and slide out when it ends, plus the
 * size pop of the score text. The static night flags drive the slides: a test sets one, runs some
 * frames and compares the local position with the resting spot of (100, -50). The fixture clears
 * those flags before and after each test, since they are shared by the whole program.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/level/scr_sceneManager.h"
#include "game/level/scr_uiAnimate2.h"
#include "game/ui/anim/RegisterUiAnim.h"

namespace {

constexpr double kFrame = 0.02;

class UiSlide : public ::testing::Test {
 protected:
  UiSlide() {
    registerUiAnimTypes();
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }
  ~UiSlide() override {
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }

  // Position, offset and delays are all in place before the component is added, so it never runs
  // with defaults.
  scr_uiAnimate2& slider(const char* name, eng::Vec3 offset, float inDelay, float outDelay) {
    eng::GameObject& o = engine.createObject(name);
    o.transform().setLocalPosition({100, -50, 0});
    auto s = std::make_unique<scr_uiAnimate2>();
    s->offSet = offset;
    s->timeDelayForStart = inDelay;
    s->timeDelayForEnd = outDelay;
    return static_cast<scr_uiAnimate2&>(o.addComponent(std::move(s)));
  }
  void run(double seconds) {
    for (double s = 0; s < seconds - 1e-9; s += kFrame) engine.tick(kFrame);
  }
  static eng::Vec3 at(const scr_uiAnimate2& s) { return s.transform().localPosition(); }

  eng::Engine engine;
};

}  // namespace

// While waiting, x is off by the offset once, 100 + 30 = 130, but y by it twice. After the start
// come 0.5 s of delay and the slide, which has finished 1.6 s in and cleared animateIn.
TEST_F(UiSlide, WaitsHiddenAtTwiceTheVerticalOffsetUntilTheNightStarts) {
  auto& s = slider("bar", {30, 120, 0}, 0.5f, 0);
  run(1.0);
  EXPECT_FLOAT_EQ(at(s).x, 130);
  EXPECT_FLOAT_EQ(at(s).y, 190) << "-50 + 2 x 120";

  scr_sceneManager::GameStart = true;
  run(0.5);
  EXPECT_FLOAT_EQ(at(s).y, 190) << "still inside the start delay";
  run(1.1);
  EXPECT_NEAR(at(s).x, 100, 1e-3);
  EXPECT_NEAR(at(s).y, -50, 1e-3);
  EXPECT_FALSE(s.animateIn);
}

TEST_F(UiSlide, SlidesBackOutAfterTheEndDelayWhenTheNightIsWonOrLost) {
  auto& won = slider("a", {0, 100, 0}, 0, 1.0f);
  // The control element: it slides in like the other, but with animateOut off it must ignore the
  // end.
  auto& stays = slider("b", {0, 100, 0}, 0, 0);
  stays.animateOut = false;
  scr_sceneManager::GameStart = true;
  run(1.2);
  ASSERT_NEAR(at(won).y, -50, 1e-3);

  scr_sceneManager::lost = true;
  // Exactly the end delay, so nothing may have moved yet; 1.1 s later the slide is over at -50 + 2
  // x 100 = 150.
  run(1.0);
  EXPECT_NEAR(at(won).y, -50, 1e-3);
  run(1.1);
  EXPECT_NEAR(at(won).y, 150, 1e-3);
  EXPECT_NEAR(at(stays).y, -50, 1e-3);
}

TEST_F(UiSlide, ScoreTextPopsToALargerSizeEachTimeItChanges) {
  auto& points = slider("Points", {0, 0, 0}, 0, 0);
  points.transform().setLocalScale({0.5f, 0.5f, 1});
  auto& text = points.gameObject().addComponent<eng::Text>();
  text.text = "0";
  auto& other = slider("Score", {0, 0, 0}, 0, 0);
  auto& otherText = other.gameObject().addComponent<eng::Text>();
  // Lets the component meet the first text, which must not count as a change. The night has not
  // started, so the pop does not depend on it.
  run(0.1);
  EXPECT_FLOAT_EQ(points.transform().localScale().x, 0.5f);

  text.text = "10";
  otherText.text = "10";
  run(kFrame);
  // The pop adds 0.2 to the scale of 0.5 and loses 0.6 a second, so one frame of 0.02 s leaves 0.7
  // - 0.012 = 0.688.
  EXPECT_NEAR(points.transform().localScale().x, 0.7f - 0.2f * 3 * 0.02f, 1e-4);
  EXPECT_FLOAT_EQ(other.transform().localScale().x, 1) << "only the element named Points pops";
  // Now 0.36 s since the change, just over the third of a second that losing 0.2 takes, and the
  // scale must stop exactly at 0.5.
  run(0.34);
  EXPECT_FLOAT_EQ(points.transform().localScale().x, 0.5f);
}
