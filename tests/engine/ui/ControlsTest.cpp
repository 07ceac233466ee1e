#include <gtest/gtest.h>

#include "UiRig.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Slider.h"

using namespace eng;
using S = std::vector<std::string>;

namespace {
// A 1000 x 40 track centred at (960, 540): it spans x 460 .. 1460, with a fill child.
struct SliderRig : UiRig {
  Slider* slider;
  UiRect* fill;
  SliderRig() {
    auto& c = canvas();
    auto& track = element("Slider", c, {960, 540}, {1000, 40});
    track.addComponent<Image>();
    slider = &track.addComponent<Slider>();
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->value = 10;
    slider->onValueChanged = {{&receiver->gameObject(), "Value", {}}};
    auto& f = engine.createObject("Fill", &track);
    fill = &f.addComponent<UiRect>();
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    fill->sizeDelta = {0, 0};
    f.addComponent<Image>();
    slider->fillRect = fill;
  }
};
}  // namespace

TEST(UiSlider, DraggingSetsTheValueWithinItsRange) {
  struct Case {
    float x;
    bool whole;
    float value;
  };
  std::vector<Case> cases = {
      {710, false, 12.5f}, {1210, false, 17.5f}, {2000, false, 20},
      {0, false, 10},      {710, true, 13},      {660, true, 12},
  };
  for (auto& k : cases) {
    SliderRig rig;
    rig.slider->wholeNumbers = k.whole;
    rig.down({960, 540});  // on the track: the value jumps to the touch
    rig.frame();
    EXPECT_FLOAT_EQ(rig.slider->value, 15);
    rig.move({k.x, 900});  // dragging follows the touch off the track
    rig.frame();
    EXPECT_FLOAT_EQ(rig.slider->value, k.value) << k.x << " whole " << k.whole;
    rig.up({k.x, 900});
    rig.frame();
    rig.ui.layout();
    float n = (k.value - 10) / 10;
    EXPECT_FLOAT_EQ(rig.fill->anchorMax.x, n);
    EXPECT_NEAR(rig.fill->screenRect().w, 1000 * n, 0.01f) << "the fill covers the value's share";
    EXPECT_EQ(rig.got().front(), "value 15.00") << "changes send the value to calls bound without one";
  }
}

TEST(UiSlider, ValueSetInCodeIsClampedAndNotInteractableBlocksDrag) {
  SliderRig rig;
  rig.slider->setValue(99);
  EXPECT_FLOAT_EQ(rig.slider->value, 20);
  rig.slider->setValue(20);  // unchanged: no notification
  EXPECT_EQ(rig.got(), (S{"value 20.00"}));
  rig.slider->value = -5;  // written straight into the field: shown clamped
  rig.ui.layout();
  EXPECT_FLOAT_EQ(rig.fill->anchorMax.x, 0);

  rig.slider->value = 12;
  rig.slider->interactable = false;
  rig.down({1400, 540});
  rig.frame();
  rig.move({1300, 540});
  rig.frame();
  EXPECT_FLOAT_EQ(rig.slider->value, 12);
  EXPECT_TRUE(Input::isOverInterface(0));
}

TEST(UiSlider, VerticalSliderGrowsUpwards) {
  SliderRig rig;
  rig.slider->direction = "bottomToTop";
  auto* r = rig.slider->gameObject().getComponent<UiRect>();
  r->sizeDelta = {40, 1000};  // y 40 .. 1040 in reference pixels
  rig.down({960, 290});
  rig.frame();
  EXPECT_FLOAT_EQ(rig.slider->value, 12.5f);
}

namespace {
// A horizontal bar x 460 .. 1460 with a handle a quarter of it long and a page it scrolls.
struct BarRig : UiRig {
  ScrollBar* bar;
  UiRect* handle;
  UiRect* page;
  BarRig() {
    auto& c = canvas();
    auto& track = element("Bar", c, {960, 100}, {1000, 40});
    track.addComponent<Image>();
    bar = &track.addComponent<ScrollBar>();
    bar->size = 0.25f;
    auto& h = engine.createObject("Handle", &track);
    handle = &h.addComponent<UiRect>();
    handle->anchorMin = {0, 0};
    handle->anchorMax = {0, 1};
    handle->sizeDelta = {0, 0};
    h.addComponent<Image>();
    bar->handleRect = handle;
    page = element("Page", c, {0, 0}, {100, 100}).getComponent<UiRect>();
    bar->content = page;
    bar->contentStart = {0, 500};
    bar->contentEnd = {-3000, 500};
  }
};
}  // namespace

TEST(UiScrollBar, TheHandleFollowsTheTouchAndThePageFollowsTheValue) {
  BarRig rig;
  rig.ui.layout();
  EXPECT_NEAR(rig.handle->screenRect().x, 460, 0.01f);
  EXPECT_NEAR(rig.handle->screenRect().w, 250, 0.01f);
  // Grab the handle off its centre: it keeps that offset while dragged.
  rig.down({500, 100});
  rig.frame();
  EXPECT_FLOAT_EQ(rig.bar->value, 0);
  rig.move({875, 100});
  rig.frame();
  EXPECT_NEAR(rig.bar->value, 0.5f, 1e-5f);
  rig.move({5000, 100});
  rig.frame();
  EXPECT_FLOAT_EQ(rig.bar->value, 1);
  rig.up({5000, 100});
  rig.frame();
  rig.ui.layout();
  EXPECT_NEAR(rig.handle->screenRect().x, 1210, 0.01f);
  EXPECT_EQ(rig.page->anchoredPosition, (Vec2{-3000, 500}));

  // Touching the track elsewhere centres the handle there.
  rig.down({960, 100});
  rig.frame();
  EXPECT_NEAR(rig.bar->value, 0.5f, 1e-5f);
  // Code may set a value slightly outside 0 .. 1; it is kept, and shown clamped.
  rig.bar->setValue(-0.0002f);
  rig.ui.layout();
  EXPECT_FLOAT_EQ(rig.bar->value, -0.0002f);
  EXPECT_EQ(rig.page->anchoredPosition, (Vec2{0, 500}));
}
