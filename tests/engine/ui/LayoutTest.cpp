/*
 * Checks how anchors, pivot, position and size turn into rectangles on the screen. The first test
 * is a table of anchor set-ups, laid out on a full and on a half-scale viewport with an offset;
 * the second follows nested elements, transforms and a viewport wider than 16:9. In both, the
 * objects are built first and ui.layout() is called before a screenRect() or a raycast is read,
 * and again after a transform changes.
 */
#include <gtest/gtest.h>

#include "UiRig.h"

using namespace eng;

namespace {
// Compares within a hundredth of a pixel, because scaling leaves small float errors. The label
// names the table row that failed.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.w, want.w, 0.01f) << what;
  EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

// Anchors and pivot are fractions of the parent and of the element, with y up. The expected
// rectangles are screen pixels with y down, given by their top-left corner.
struct Case {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  Rect onFull;        // 1920 x 1080 viewport at the origin
  Rect onLetterbox;   // 960 x 540 viewport at (100, 50): scale 0.5
};
}  // namespace

// Take the top-right case: the anchor is at 1920,1080 and the offset puts the pivot at 1910,1060.
// The pivot is the element's own top-right corner, so its left edge is 1910 - 100 = 1810 and its
// top is 1080 - 1060 = 20. On the second viewport these are halved and moved by 100,50, giving
// 1005,60.
TEST(UiLayout, AnchorsPivotAndSizeGiveScreenRects) {
  std::vector<Case> cases = {
      {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
       {860, 490, 200, 100}, {530, 295, 100, 50}},
      {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
       {10, 1010, 100, 50}, {105, 555, 50, 25}},
      {"top-right corner, y up", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
       {1810, 20, 100, 50}, {1005, 60, 50, 25}},
      {"stretched with a 20 px margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
       {20, 20, 1880, 1040}, {110, 60, 940, 520}},
      {"top bar: stretched across, fixed height", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120},
       {0, 0, 1920, 120}, {100, 50, 960, 60}},
  };
  for (Rect vp : {Rect{0, 0, 1920, 1080}, Rect{100, 50, 960, 540}}) {
    UiRig rig(vp);
    auto& c = rig.canvas();
    // Filled in the order of the cases, so the same index finds the expected rectangle after the
    // single layout pass.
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
  // At scale 1 the canvas is 2160 wide. Elements placed from the bottom-left keep their spot,
  // while one anchored at the right edge moves out with it: 2160 - 50 - 50 = 2060 for its left
  // side.
  auto& c = rig.canvas();
  auto& panel = rig.element("panel", c, {960, 540}, {400, 200});
  auto& child = rig.engine.createObject("child", &panel);
  auto& cr = child.addComponent<UiRect>();
  cr.anchorMin = {0, 0};
  cr.anchorMax = {0.5f, 1};
  cr.sizeDelta = {0, 0};
  auto& plain = rig.engine.createObject("plain", &child);  // no UiRect: fills its parent
  auto& right = rig.element("right", c, {1920, 540}, {100, 100});
  // rig.element() anchors at the parent's bottom-left, so the anchors are replaced here and the
  // position is then counted from the right edge.
  right.getComponent<UiRect>()->anchorMin = right.getComponent<UiRect>()->anchorMax = {1, 0};
  right.getComponent<UiRect>()->anchoredPosition = {-50, 540};
  // Gives the raycasts something to hit; the panel and the child have no image of their own.
  plain.addComponent<Image>();

  rig.ui.layout();
  expectRect(panel.getComponent<UiRect>()->screenRect(), {760, 440, 400, 200}, "panel");
  expectRect(cr.screenRect(), {760, 440, 200, 200}, "left half of the panel");
  expectRect(right.getComponent<UiRect>()->screenRect(), {2060, 490, 100, 100}, "anchored to the right edge");

  // Transform position adds reference pixels, scale scales the subtree around the pivot.
  panel.transform().setLocalPosition({100, 50, 0});
  // The pivot moves from 960,540 to 1060,590, which is y 490 on the screen. Halved to 200x100
  // around it, the panel starts at 960,440.
  panel.transform().setLocalScale({0.5f, 0.5f, 1});
  rig.ui.layout();
  expectRect(panel.getComponent<UiRect>()->screenRect(), {960, 440, 200, 100}, "moved and halved");
  expectRect(cr.screenRect(), {960, 440, 100, 100}, "child halved with it");
  EXPECT_EQ(rig.ui.raycast({965, 445}), &plain) << "the plain child's image fills the halved child";
  // The child now ends at x 1060, so this point is past it. It is still on the panel, but a
  // rectangle without an image takes no touch.
  EXPECT_EQ(rig.ui.raycast({1065, 445}), nullptr);
}
