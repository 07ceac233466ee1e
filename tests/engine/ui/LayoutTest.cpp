/*
 * Checks how anchors, pivots, offsets and scale become screen rectangles, and when that work is
 * redone. Table cases compare computed rectangles in a full and a half-size viewport, and a
 * further test follows a parent's changes down to its children. The last two share one small scene
 * and watch the layout counter: a real change must cause exactly one new layout, while unchanged
 * values must cause none. Positions are given with y up from the parent's bottom left, and the
 * resulting rectangles have y down from the top of the screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiRig.h"

using namespace eng;

namespace {
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.w, want.w, 0.01f) << what;
  EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

// The two expected rectangles describe the same layout: x becomes 100 + x / 2, y becomes 50 + y /
// 2, and sizes are halved. The centred case goes from 860,490 to 530,295.
struct Case {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  Rect onFull;       // 1920 x 1080 viewport at the origin
  Rect onLetterbox;  // 960 x 540 viewport at (100, 50): scale 0.5
};
}  // namespace

TEST(UiLayout, AnchorsPivotAndSizeGiveScreenRects) {
  // Where both anchors coincide, size is the element's own size; where they are apart, it is added
  // to the stretch between them, so -40 leaves 1880 of 1920. The flip of y shows in the
  // bottom-left case: the lower edge is 20 above the bottom and the height is 50, so the top is at
  // 1080 - 20 - 50 = 1010.
  std::vector<Case> cases = {
      {"centred point anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {860, 490, 200, 100},
       {530, 295, 100, 50}},
      {"bottom-left corner, pivot at its corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {100, 50},
       {10, 1010, 100, 50},
       {105, 555, 50, 25}},
      {"top-right corner, y up",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       {1810, 20, 100, 50},
       {1005, 60, 50, 25}},
      {"stretched with a 20 px margin",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       {20, 20, 1880, 1040},
       {110, 60, 940, 520}},
      {"top bar: stretched across, fixed height",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 120},
       {0, 0, 1920, 120},
       {100, 50, 960, 60}},
  };
  for (Rect vp : {Rect{0, 0, 1920, 1080}, Rect{100, 50, 960, 540}}) {
    UiRig rig(vp);
    auto& c = rig.canvas();
    std::vector<UiRect*> rects;
    for (auto& k : cases) {
      auto& r = rig.engine.createObject(k.what, &c).addComponent<UiRect>();
      r.anchorMin = k.anchorMin;
      r.anchorMax = k.anchorMax;
      r.pivot = k.pivot;
      r.anchoredPosition = k.pos;
      r.sizeDelta = k.size;
      rects.push_back(&r);
    }
    rig.ui.layout();
    for (size_t i = 0; i < cases.size(); ++i)
      expectRect(rects[i]->screenRect(), vp.x == 0 ? cases[i].onFull : cases[i].onLetterbox, cases[i].what);
    EXPECT_FLOAT_EQ(c.getComponent<Canvas>()->scaleFactor(), vp.w / 1920);
  }
}

TEST(UiLayout, ChildrenFollowParentsTransformsAndWiderViewports) {
  // A 2:1 viewport: the reference height fits, the canvas is wider than 1920 reference pixels.
  UiRig rig({0, 0, 2160, 1080});
  // The scale is 1 here and the canvas is 2160 wide. An element anchored to the right edge with an
  // offset of -50 is therefore centred on x 2110, not on 1870 as it would be in a 1920 wide
  // canvas.
  auto& c = rig.canvas();
  auto& panel = rig.element("panel", c, {960, 540}, {400, 200});
  auto& child = rig.engine.createObject("child", &panel);
  auto& cr = child.addComponent<UiRect>();
  cr.anchorMin = {0, 0};
  cr.anchorMax = {0.5f, 1};
  cr.sizeDelta = {0, 0};
  auto& plain = rig.engine.createObject("plain", &child);  // no UiRect: fills its parent
  auto& right = rig.element("right", c, {1920, 540}, {100, 100});
  right.getComponent<UiRect>()->anchorMin = right.getComponent<UiRect>()->anchorMax = {1, 0};
  right.getComponent<UiRect>()->anchoredPosition = {-50, 540};
  plain.addComponent<Image>();

  rig.ui.layout();
  expectRect(panel.getComponent<UiRect>()->screenRect(), {760, 440, 400, 200}, "panel");
  expectRect(cr.screenRect(), {760, 440, 200, 200}, "left half of the panel");
  expectRect(right.getComponent<UiRect>()->screenRect(), {2060, 490, 100, 100}, "anchored to the right edge");

  // Transform position adds reference pixels, scale scales the subtree around the pivot.
  panel.transform().setLocalPosition({100, 50, 0});
  // The panel's centre moves from (960, 540) to (1060, 490) on the screen, because a positive y
  // goes up. Halved around that centre, it starts at 960,440.
  panel.transform().setLocalScale({0.5f, 0.5f, 1});
  rig.ui.layout();
  expectRect(panel.getComponent<UiRect>()->screenRect(), {960, 440, 200, 100}, "moved and halved");
  expectRect(cr.screenRect(), {960, 440, 100, 100}, "child halved with it");
  EXPECT_EQ(rig.ui.raycast({965, 445}), &plain) << "the plain child's image fills the halved child";
  // This point is inside the panel, which now reaches x 1160, but past the child, which ends at
  // 1060. The panel has no image, so nothing takes the touch.
  EXPECT_EQ(rig.ui.raycast({1065, 445}), nullptr);
}

namespace {
// A canvas with a 400 x 200 panel in the middle, an 80 x 40 element at the panel's bottom-left
// corner, a child without a rectangle (it fills the panel) and a hidden 60 x 60 element.
struct LayoutScene {
  // Has to be declared before the rig, which is built from it. Members are initialised in
  // declaration order, and the elements below need the rig in turn.
  eng::Rect viewport{0, 0, 1920, 1080};
  UiRig rig{viewport};
  GameObject& canvas = rig.canvas();
  GameObject& panel = rig.element("panel", canvas, {960, 540}, {400, 200});
  GameObject& corner = rig.element("corner", panel, {40, 20}, {80, 40});
  GameObject& bare = rig.engine.createObject("bare", &panel);
  GameObject& hidden = rig.element("hidden", canvas, {100, 100}, {60, 60});
  LayoutScene() {
    // The callback reads the member through this, so a test can assign a new viewport and have the
    // next layout pick it up. It also ties the scene to its address: a copied or moved scene would
    // still read the old object.
    rig.ui.setViewport([this] { return viewport; });
    hidden.setActive(false);
  }
  UiRect& rect(GameObject& o) { return *o.getComponent<UiRect>(); }
};
}  // namespace

TEST(UiLayout, EveryKindOfChangeIsSeenByTheNextLayout) {
  struct Change {
    const char* what;
    std::function<void(LayoutScene&)> make;
    std::function<Rect(LayoutScene&)> seen;
    Rect want;
  };
  auto cornerRect = [](LayoutScene& s) { return s.rect(s.corner).screenRect(); };
  // Most cases watch the corner element, not the panel that is changed, so they also prove that
  // the change reaches the children. It starts at 760,600. Moving the panel by (40, -40) gives
  // 800,640, and widening it by 200 around its centre shifts its left edge by 100, to 660.
  std::vector<Change> changes = {
      {"the panel's anchored position",
       [](LayoutScene& s) {
         s.rect(s.panel).anchoredPosition = {1000, 500};
       },
       cornerRect,
       {800, 640, 80, 40}},
      {"the panel's size",
       [](LayoutScene& s) {
         s.rect(s.panel).sizeDelta = {600, 200};
       },
       cornerRect,
       {660, 600, 80, 40}},
      {"the panel's anchors",
       [](LayoutScene& s) {
         s.rect(s.panel).anchorMin = s.rect(s.panel).anchorMax = {0.5f, 0.5f};
       },
       cornerRect,
       {1720, 60, 80, 40}},  // the panel's centre moves by the canvas's centre
      {"the panel's pivot",
       [](LayoutScene& s) {
         s.rect(s.panel).pivot = {0, 0};
       },
       cornerRect,
       {960, 500, 80, 40}},
      {"a transform moved by code",
       [](LayoutScene& s) {
         s.panel.transform().setLocalPosition({10, -20, 0});
       },
       cornerRect,
       {770, 620, 80, 40}},
      {"a transform scaled by code",
       [](LayoutScene& s) {
         s.panel.transform().setLocalScale({0.5f, 0.5f, 1});
       },
       cornerRect,
       {860, 570, 40, 20}},
      {"an element shown",
       [](LayoutScene& s) { s.hidden.setActive(true); },
       [](LayoutScene& s) { return s.rect(s.hidden).screenRect(); },
       {70, 950, 60, 60}},
      {"an element moved to another parent",
       [](LayoutScene& s) { s.corner.transform().setParent(&s.canvas.transform(), false); },
       cornerRect,
       {0, 1040, 80, 40}},
      {"a rectangle added to a live object",
       [](LayoutScene& s) {
         s.bare.addComponent<UiRect>().sizeDelta = {20, 10};
       },
       [](LayoutScene& s) { return s.rect(s.bare).screenRect(); },
       {950, 535, 20, 10}},
      {"the viewport",
       [](LayoutScene& s) {
         s.viewport = {0, 0, 960, 540};
       },
       cornerRect,
       {380, 300, 40, 20}},
      {"the canvas's reference resolution",
       [](LayoutScene& s) {
         s.canvas.getComponent<Canvas>()->referenceResolution = {3840, 2160};
       },
       cornerRect,
       {380, 840, 40, 20}},
  };
  for (auto& c : changes) {
    // A fresh scene for each change keeps the cases independent. The first layout and its check
    // fix the starting point, so the count can only rise because of the change that follows.
    LayoutScene s;
    s.rig.ui.layout();
    expectRect(cornerRect(s), {760, 600, 80, 40}, std::string("before ") + c.what);
    const uint64_t before = s.rig.ui.layoutCount();
    c.make(s);
    s.rig.ui.layout();
    EXPECT_EQ(s.rig.ui.layoutCount(), before + 1) << c.what;
    expectRect(c.seen(s), c.want, c.what);
  }
}

TEST(UiLayout, NothingChangedMeansNoRelayout) {
  LayoutScene s;
  auto& world = s.rig.engine.createObject("monster");  // outside every canvas
  s.rig.frame();
  const uint64_t laidOut = s.rig.ui.layoutCount();
  for (int i = 0; i < 5; ++i) {
    // The object moves to a new place from the second round on, but it belongs to no canvas, so
    // its movement must not count as a change to the interface.
    world.transform().setLocalPosition({float(i), 0, 0});
    // Writing the values an element already has is no change.
    s.panel.transform().setLocalPosition(s.panel.transform().localPosition());
    s.rect(s.panel).sizeDelta = {400, 200};
    s.rig.frame();
    // Asks for a layout again on top of the frame, so both ways in are shown to leave the counter
    // alone.
    s.rig.ui.layout();
  }
  EXPECT_EQ(s.rig.ui.layoutCount(), laidOut);
  expectRect(s.rect(s.corner).screenRect(), {760, 600, 80, 40}, "still where it was");
}
