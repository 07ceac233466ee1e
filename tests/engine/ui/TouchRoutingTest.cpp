/*
 * Plays touches into the rig and checks who owns them, the interface or the play area, and which
 * of them end as clicks. Events are only queued when pushed, so the tests push, step a frame and
 * then read the touch state or the receiver's record. Several events pushed before one frame are
 * handled together in that frame. The later tests cover stacking order, button colours,
 * destruction during a click, and touch areas larger than the picture.
 */
#include <gtest/gtest.h>

#include "UiRig.h"
#include "engine/input/ScriptedInput.h"

using namespace eng;
using S = std::vector<std::string>;

TEST(UiTouch, AScriptedTapClicksAButtonThroughTheCanvas) {
  UiRig rig;
  auto& c = rig.canvas();
  // The middle of the screen has the same coordinates whether y is counted from the top or the
  // bottom, so the script's point meets the button either way.
  rig.button("Start", c, {960, 540});
  // Frames are 1/60 s long: 0.02 s lies between the first frame (0.0167) and the second (0.0333),
  // and 0.10 s is six frames.
  rig.input.addSource(
      ScriptedInput::parse("0.02 tap 960 540\n"
                           "0.10 call /Canvas/Start Press\n",
                           "play.txt"));
  // Running totals after each frame, so the list shows in which frame a click arrived and not only
  // that it did.
  std::vector<size_t> clicks;
  for (int i = 0; i < 8; ++i) {
    rig.frame();
    clicks.push_back(rig.got().size());
  }
  // Down in frame 2, up (the click) in frame 3; the call by name in frame 6.
  EXPECT_EQ(clicks, (std::vector<size_t>{0, 0, 1, 1, 1, 2, 2, 2}));
}

namespace {
// What a touch looked like to game code and to the interface, frame by frame.
struct Trace {
  S phases;
  std::vector<bool> overInterface;
};
// Runs each step just before its own frame, so entry i shows the state that step i led to. An
// empty step lets a frame pass without events. Only touch 0 is followed.
Trace play(UiRig& rig, const std::vector<std::function<void()>>& frames) {
  Trace t;
  for (auto& f : frames) {
    f();
    rig.frame();
    // Looked up afresh each frame, because the touch is gone in the frame after it ended; that is
    // recorded as "-".
    const Touch* touch = Input::findTouch(0);
    t.phases.push_back(touch ? touchPhaseName(touch->phase) : "-");
    t.overInterface.push_back(Input::isOverInterface(0));
  }
  return t;
}
}  // namespace

TEST(UiTouch, ATouchBegunOnAButtonIsAnInterfaceTouchForItsWholeLength) {
  UiRig rig;
  auto& c = rig.canvas();
  auto& b = rig.button("Pause", c, {100, 1000});
  Trace t = play(rig, {[&] {
                         rig.down({100, 1000});
                       },
                       [&] {
                         // Far outside the button, which covers x 0 to 200 and y 950 to 1050. The
                         // touch still belongs to the interface because that was settled where it
                         // began.
                         rig.move({900, 500});
                       },
                       [] {},
                       [&] {
                         rig.up({900, 500});
                       },
                       [] {}});
  EXPECT_EQ(t.phases, (S{"Began", "Moved", "Stationary", "Ended", "-"}));
  EXPECT_EQ(t.overInterface, (std::vector<bool>{true, true, true, true, false}));
  EXPECT_TRUE(rig.got().empty()) << "released off the button: no click";
  EXPECT_FALSE(b.isPressed());

  // Dragging off and back on before letting go still clicks.
  play(rig, {[&] {
               rig.down({100, 1000});
             },
             [&] {
               rig.move({900, 500});
             },
             [&] {
               rig.move({110, 990});
             },
             [&] {
               rig.up({110, 990});
             }});
  EXPECT_EQ(rig.got(), (S{"clicked"}));
}

TEST(UiTouch, ATouchBegunOnThePlayAreaNeverClicks) {
  UiRig rig;
  auto& c = rig.canvas();
  rig.button("Pause", c, {100, 1000});
  Trace t = play(rig, {[&] {
                         rig.down({900, 500});
                       },
                       [&] {
                         // Slides onto the button and lets go there. Being over it at release is
                         // not enough, since the press did not start on it.
                         rig.move({100, 1000});
                       },
                       [&] {
                         rig.up({100, 1000});
                       }});
  EXPECT_EQ(t.phases, (S{"Began", "Moved", "Ended"}));
  EXPECT_EQ(t.overInterface, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(rig.got().empty());
}

TEST(UiTouch, AnyRaycastTargetKeepsATouchOffThePlayArea) {
  UiRig rig;
  auto& c = rig.canvas();
  // An image takes touches without being told to, while the caption below, a text, lets them
  // through.
  rig.element("Panel", c, {500, 500}, {200, 200}).addComponent<Image>();  // no control on it
  rig.element("Caption", c, {1500, 500}, {200, 200}).addComponent<Text>().text = "score";
  struct Case {
    Vec2 at;
    bool interface;
  };
  // One point on the image, one on the text and one on bare canvas. A canvas by itself does not
  // claim a touch.
  for (Case k : {Case{{500, 500}, true}, Case{{1500, 500}, false}, Case{{960, 900}, false}}) {
    rig.down(k.at);
    rig.frame();
    EXPECT_EQ(Input::isOverInterface(0), k.interface) << k.at.x;
    rig.up(k.at);
    rig.frame();
    EXPECT_EQ(Input::isOverInterface(0), k.interface) << "still in the frame it ends";
  }
}

TEST(UiTouch, InteractableMustHoldAtPressAndRelease) {
  struct Case {
    bool atDown, atUp, clicks;
  };
  for (Case k : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false},
                 Case{false, false, false}}) {
    // A new rig for each case, so the count of clicks starts at zero and no press is carried over.
    UiRig rig;
    auto& c = rig.canvas();
    auto& b = rig.button("B", c, {960, 540});
    b.interactable = k.atDown;
    rig.down({960, 540});
    rig.frame();
    EXPECT_TRUE(Input::isOverInterface(0)) << "a disabled button still keeps the touch off the play area";
    b.interactable = k.atUp;
    rig.up({960, 540});
    rig.frame();
    EXPECT_EQ(rig.got().size(), k.clicks ? 1u : 0u) << k.atDown << k.atUp;
  }
  UiRig rig;
  auto& c = rig.canvas();
  auto& b = rig.button("B", c, {960, 540});
  b.interactable = false;
  // This call and the next go round touch handling altogether, so the refusal has to come from the
  // press itself.
  b.Press();
  c.transform().find("B")->gameObject().sendMessage("Press");
  EXPECT_TRUE(rig.got().empty()) << "pressing by name respects interactable";
  b.interactable = true;
  b.gameObject().setActive(false);
  b.Press();
  EXPECT_TRUE(rig.got().empty()) << "nor does an inactive button click";
}

TEST(UiTouch, TheTopmostRaycastTargetTakesTheTouch) {
  UiRig rig;
  auto& low = rig.canvas("Low", 0);
  auto& high = rig.canvas("High", 5);
  auto& under = rig.button("Under", low, {960, 540});
  auto& over = rig.button("Over", high, {960, 540});
  // Replaces the "Clicked" entry the rig put in, so the recorded text tells which button was hit.
  over.onClick = {{&rig.receiver->gameObject(), "Value", 2.f}};
  // A later sibling on the higher canvas, but not a raycast target: touches pass through.
  auto& glass = rig.element("Glass", high, {960, 540}, {400, 400});
  glass.addComponent<Image>().raycastTarget = false;
  // (100, 50) from the button's bottom-left corner is its centre, so the label covers the whole
  // button, right under the tap.
  auto& label = rig.element("Label", over.gameObject(), {100, 50}, {200, 100});
  label.addComponent<Text>().text = "Go";  // text is not a raycast target by default
  label.getComponent<UiRect>()->anchorMin = label.getComponent<UiRect>()->anchorMax = {0, 0};

  auto tap = [&] {
    rig.down({960, 540});
    rig.frame();
    rig.up({960, 540});
    rig.frame();
  };
  tap();
  EXPECT_EQ(rig.got(), (S{"value 2.000"})) << "the higher canvas's button";
  over.gameObject().setActive(false);
  tap();
  EXPECT_EQ(rig.got().back(), "clicked") << "with it hidden, the one below";
  // Within one canvas the later sibling is on top.
  auto& top = rig.button("Top", low, {960, 540});
  top.onClick = {{&rig.receiver->gameObject(), "Value", 7.f}};
  tap();
  EXPECT_EQ(rig.got().back(), "value 7.000");
  (void)under;
}

TEST(UiTouch, AButtonShowsItsStateOnItsImage) {
  UiRig rig;
  auto& c = rig.canvas();
  auto& b = rig.button("B", c, {960, 540});
  Image& img = *b.gameObject().getComponent<Image>();
  rig.frame();
  EXPECT_EQ(img.tint(), b.normalColor);
  rig.down({960, 540});
  rig.frame();
  // The tint is read after a layout because that is where the button's state reaches its image; no
  // drawing happens in these tests.
  rig.ui.layout();  // as drawing does
  EXPECT_EQ(img.tint(), b.pressedColor);
  rig.move({10, 10});
  rig.frame();
  rig.ui.layout();
  EXPECT_EQ(img.tint(), b.normalColor) << "held, but not over it";
  // The touch is still held and no frame is stepped: the layout alone picks up the change.
  b.interactable = false;
  rig.ui.layout();
  EXPECT_EQ(img.tint(), b.disabledColor);
}

TEST(UiTouch, AClickMayDestroyTheInterfaceItCameFrom) {
  UiRig rig;
  auto& c = rig.canvas();
  auto& b = rig.button("B", c, {960, 540});
  auto& other = rig.button("Other", c, {200, 200});
  // Destroys the canvas and both buttons while the click is still being delivered. After that
  // frame the references c, b and other must not be used. The receiver is an object of its own and
  // survives to be read.
  b.addListener([&] { rig.engine.destroyImmediate(c); });
  rig.down({960, 540});
  rig.down({200, 200}, 1);
  // Both buttons are pressed in this frame, so the second touch has a target to lose in the next
  // one.
  rig.frame();
  rig.up({960, 540});
  rig.up({200, 200}, 1);    // its button is gone by the time this touch is handled
  rig.down({960, 540}, 2);  // hit tested after the click, against what is left
  rig.frame();
  rig.frame();
  EXPECT_EQ(rig.got(), (S{"clicked"}));
  EXPECT_FALSE(Input::isOverInterface(2));
  EXPECT_EQ(rig.ui.raycast({960, 540}), nullptr);
  (void)other;
}

// A small mark with a hit outset takes touches a thumb's width around it, and only there; a
// clipping window and the picture's edge still bound where it can be touched.
TEST(UiTouch, AHitOutsetReachesTouchesAroundAnImage) {
  UiRig rig;
  auto& c = rig.canvas();
  auto& lock = rig.button("Lock", c, {960, 540}, {40, 40});
  lock.gameObject().getComponent<Image>()->hitOutset = {40, 20};  // 120 x 80 to touch
  struct Case {
    Vec2 at;
    bool clicks;
  };
  // The area reaches 60 to each side and 40 up and down: x 900 to 1020, y 500 to 580. The points
  // lie one pixel inside or outside those edges, apart from the centre.
  const Case cases[] = {{{960, 540}, true},  {{1019, 540}, true}, {{1021, 540}, false}, {{901, 540}, true},
                        {{899, 540}, false}, {{960, 579}, true},  {{960, 581}, false},  {{960, 501}, true}};
  for (const Case& k : cases) {
    const size_t before = rig.got().size();
    rig.down(k.at);
    rig.frame();
    rig.up(k.at);
    rig.frame();
    EXPECT_EQ(rig.got().size() - before, k.clicks ? 1u : 0u) << k.at.x << "," << k.at.y;
  }
  // In screen pixels with y from the top: the upper edge at reference 580 becomes 1080 - 580 =
  // 500.
  Rect hit = rig.ui.hitRect(lock);
  EXPECT_EQ((std::vector<float>{hit.x, hit.y, hit.w, hit.h}), (std::vector<float>{900, 500, 120, 80}));

  // Inside a clipping window 100 px wide the touch area stops at the window.
  auto& window = rig.element("Window", c, {960, 200}, {100, 400});
  window.getComponent<UiRect>()->clipChildren = true;
  auto& inner = rig.button("Inner", window, {50, 200}, {40, 40});
  inner.gameObject().getComponent<Image>()->hitOutset = {40, 40};
  rig.frame();
  hit = rig.ui.hitRect(inner);
  // The button sits at (960, 200) and its outset would span x 900 to 1020, but the window covers
  // only 910 to 1010. The height of 120 fits within the window, with its top at 1080 - 260 = 820.
  EXPECT_EQ((std::vector<float>{hit.x, hit.y, hit.w, hit.h}), (std::vector<float>{910, 820, 100, 120}));
  const size_t before = rig.got().size();
  // Both points lie within the unclipped area, which ends at 1020; only 1005 is also short of the
  // window's edge at 1010.
  for (float x : {1005.f, 1015.f}) {
    rig.down({x, 200});
    rig.frame();
    rig.up({x, 200});
    rig.frame();
  }
  EXPECT_EQ(rig.got().size() - before, 1u) << "only the touch inside the window";
}

// The outset is in reference pixels: on a smaller screen it shrinks with everything else.
TEST(UiTouch, AHitOutsetScalesWithTheInterface) {
  // The rig's px() flips y against a height of 1080 and does not scale, so this test asks for the
  // rectangle and pushes no touches.
  UiRig rig({0, 0, 960, 540});  // half size
  auto& c = rig.canvas();
  auto& b = rig.button("B", c, {960, 540}, {40, 40});
  b.gameObject().getComponent<Image>()->hitOutset = {40, 20};
  rig.frame();
  const Rect hit = rig.ui.hitRect(b);
  // Half of 120 x 80 is 60 x 40, around the halved centre (480, 270).
  EXPECT_EQ((std::vector<float>{hit.x, hit.y, hit.w, hit.h}), (std::vector<float>{450, 250, 60, 40}));
}
