/*
 * Runs each mode of the interface animation component in a bare engine and measures the scale,
 * rotation, position or image visibility it produces. Each test builds an element with its modes
 * already chosen, ticks it in steps of 0.02 s and compares the result with the element's starting
 * pose. Repeating motions are sampled frame by frame for their lowest and highest values, while
 * one-way motions are checked at chosen times. Enabling matters too, because some modes hide the
 * element at that moment, before a tick has run.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/ui/anim/RegisterUiAnim.h"
#include "game/ui/anim/scr_ui_animate.h"

namespace {

constexpr double kFrame = 0.02;

class UiAnimate : public ::testing::Test {
 protected:
  UiAnimate() { registerUiAnimTypes(); }

  // Modes are switched before the component is added, as a scene file sets them.
  template <class Setup>
  scr_ui_animate& make(Setup setup, float baseScale = 2) {
    // The scale is set before the component arrives, because enabling may already shrink the
    // element to nothing; 2 is the base that the expected values are multiples of. The image is
    // there for the flicker modes to switch.
    eng::GameObject& o = engine.createObject("element");
    o.transform().setLocalScale({baseScale, baseScale, 1});
    o.addComponent<eng::Image>();
    auto a = std::make_unique<scr_ui_animate>();
    setup(*a);
    return static_cast<scr_ui_animate&>(o.addComponent(std::move(a)));
  }
  void run(double seconds) {
    // The tolerance keeps rounding in the sum from adding a frame, so run(0.5) gives 25 ticks.
    for (double s = 0; s < seconds - 1e-9; s += kFrame) engine.tick(kFrame);
  }
  static float sx(const scr_ui_animate& a) { return a.transform().localScale().x; }

  eng::Engine engine;
};

}  // namespace

TEST_F(UiAnimate, EntryGrowsFromNothingToTheBaseScaleAfterItsDelay) {
  auto& a = make([](scr_ui_animate& m) {
    m.entry = true;
    m.delay = 0.5f;
  });
  EXPECT_EQ(sx(a), 0) << "enabling hides it";
  run(0.5);
  EXPECT_NEAR(sx(a), 0, 1e-4) << "the delay holds it at nothing";
  // At 0.3 s past the delay the element must be clearly growing; the next 0.8 s leave ample time
  // to settle at 2.
  run(0.3);
  EXPECT_GT(sx(a), 0.5f);
  run(0.8);
  EXPECT_NEAR(sx(a), 2, 1e-3);

  a.gameObject().setActive(false);
  a.gameObject().setActive(true);
  EXPECT_EQ(sx(a), 0) << "each enabling pops it in again";
  EXPECT_FLOAT_EQ(a.t, -0.5f);
}

TEST_F(UiAnimate, ThumpBeatsBetweenBaseAndATenthLargerAfterTwoSeconds) {
  auto& a = make([](scr_ui_animate& m) {
    m.entry = true;
    m.withThump = true;
  });
  // The thump follows the entry, so sampling starts only after 2 s; otherwise the growth from
  // nothing would spoil the lowest value. The 150 frames then cover 3 s, and a tenth above 2 is
  // 2.2.
  run(2.0);
  float lo = 10, hi = 0;
  for (int i = 0; i < 150; ++i) {
    run(kFrame);
    lo = std::min(lo, sx(a));
    hi = std::max(hi, sx(a));
  }
  EXPECT_NEAR(lo, 2, 1e-3);
  EXPECT_NEAR(hi, 2.2f, 1e-3);
}

TEST_F(UiAnimate, ExitKeepsTheScaleOnEnablingAndShrinksToNothing) {
  auto& a = make([](scr_ui_animate& m) { m.exit_ = true; });
  EXPECT_EQ(sx(a), 2);
  run(1.2);
  EXPECT_NEAR(sx(a), 0, 1e-4);
}

TEST_F(UiAnimate, ZoomPulsesBetweenNineAndElevenTenthsOfTheBase) {
  auto& a = make([](scr_ui_animate& m) { m.zoom = true; });
  // Both start beyond any expected scale, so the first sample replaces them.
  float lo = 10, hi = 0;
  for (int i = 0; i < 130; ++i) {  // one period is 2.4 s
    run(kFrame);
    lo = std::min(lo, sx(a));
    hi = std::max(hi, sx(a));
  }
  EXPECT_NEAR(lo, 1.8f, 2e-3);
  EXPECT_NEAR(hi, 2.2f, 2e-3);
}

TEST_F(UiAnimate, SpecialArrivalOvershootsThenSwingsAroundTheBase) {
  auto& a = make([](scr_ui_animate& m) { m.specialArrival = true; });
  // One second in, the arrival is at its peak of 2 x 1.1 = 2.2. The 1.4 s sampled afterwards must
  // dip to 2 x 0.9 = 1.8 without rising above that peak.
  run(1.0);
  EXPECT_NEAR(sx(a), 2.2f, 2e-3);
  float lo = 10;
  for (int i = 0; i < 70; ++i) {
    run(kFrame);
    lo = std::min(lo, sx(a));
    EXPECT_LE(sx(a), 2.2f + 1e-4);
  }
  EXPECT_NEAR(lo, 1.8f, 2e-3);
}

TEST_F(UiAnimate, FlickerVanishBlinksEveryFifthOfASecondThenStaysHidden) {
  auto& a = make([](scr_ui_animate& m) { m.flickerVanish = true; });
  auto* image = a.gameObject().getComponent<eng::Image>();
  // Enabling hides the element through its scale; from the first tick the scale is back at 2 and
  // the blinking is done by the image's enabled flag.
  EXPECT_EQ(sx(a), 0);
  run(kFrame);
  EXPECT_EQ(sx(a), 2) << "flickering holds the base scale";
  run(0.2);
  EXPECT_FALSE(image->enabled()) << "first blink: off";
  // About 0.44 s in all, inside the second fifth of a second after the first blink, so the image
  // is on again.
  run(0.22);
  EXPECT_TRUE(image->enabled());
  run(3.4);
  EXPECT_FALSE(image->enabled());
  // A further second spans several blink lengths, so an image still blinking would have had time
  // to come back.
  run(1.0);
  EXPECT_FALSE(image->enabled()) << "hidden for good";
  EXPECT_GT(a.t1, 15);
}

TEST_F(UiAnimate, FlickerAppearEndsVisible) {
  auto& a = make([](scr_ui_animate& m) { m.flickerAppear = true; });
  auto* image = a.gameObject().getComponent<eng::Image>();
  run(0.12);
  EXPECT_FALSE(image->enabled());
  // Checked at about 3.1 s and again half a second later, so that a chance visible blink is not
  // taken for the end state.
  run(3.0);
  EXPECT_GT(a.t1, 25);
  EXPECT_TRUE(image->enabled());
  run(0.5);
  EXPECT_TRUE(image->enabled());
}

TEST_F(UiAnimate, TwirlRocksTwentyDegreesEachWayAndBobbingMovesOneUnit) {
  auto& twirl = make([](scr_ui_animate& m) { m.twirl = true; });
  EXPECT_EQ(sx(twirl), 2) << "a twirl keeps its scale";
  // Built by hand because its position must be set before the component is added: the bobbing is
  // measured around y 5, from 4 to 6, while x has to stay at 3 on each frame.
  eng::GameObject& bobber = engine.createObject("bobber");
  bobber.transform().setLocalPosition({3, 5, 0});
  auto bob = std::make_unique<scr_ui_animate>();
  bob->upAndDown = true;
  bobber.addComponent(std::move(bob));

  float rlo = 90, rhi = -90, ylo = 90, yhi = -90;
  for (int i = 0; i < 200; ++i) {  // 4 s: past a full turn of both
    run(kFrame);
    rlo = std::min(rlo, twirl.transform().localRotation());
    rhi = std::max(rhi, twirl.transform().localRotation());
    ylo = std::min(ylo, bobber.transform().localPosition().y);
    yhi = std::max(yhi, bobber.transform().localPosition().y);
    EXPECT_FLOAT_EQ(bobber.transform().localPosition().x, 3);
  }
  EXPECT_NEAR(rlo, -20, 0.05f);
  EXPECT_NEAR(rhi, 20, 0.05f);
  EXPECT_NEAR(ylo, 4, 1e-3);
  EXPECT_NEAR(yhi, 6, 1e-3);
}
