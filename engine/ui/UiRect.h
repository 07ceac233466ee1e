#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Painter.h"

namespace eng {

// Where an interface element sits in its parent's rectangle. Anchor and pivot coordinates are
// fractions of the parent's rectangle from its bottom-left corner, (0, 0) bottom-left, (1, 1)
// top-right; anchoredPosition and sizeDelta are reference pixels, y up.
//
// - The anchors mark a box in the parent: anchorMin == anchorMax is a point (the element keeps
//   its size when the parent grows); anchorMin (0, 0) with anchorMax (1, 1) is the whole parent
//   (the element stretches with it).
// - The element's size is the anchor box's size plus sizeDelta: with point anchors, sizeDelta
//   is simply the size; with stretched anchors, sizeDelta (-40, -40) leaves a 20 px margin.
// - The element's pivot (fractions of its own rectangle) sits at the point of the anchor box
//   given by the same fractions, moved by anchoredPosition.
//
// The object's transform also counts, so whatever moves or scales transforms (animations,
// code) moves interface elements: the local position adds to anchoredPosition (reference
// pixels), the local scale scales the element and its children around its pivot. Rotation is
// not applied. An object under a canvas without a UiRect fills its parent's rectangle.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  // Children draw and take touches only inside this rectangle (a scrolling view's window).
  bool clipChildren = false;
  // With clipChildren: the window reaches on to the window's left and right edges, past the
  // picture, so a view scrolled sideways shows and takes touches on its content there too.
  bool clipToWindowSides = false;

  static void describe(TypeBuilder<UiRect>& b);

  // The rectangle in screen pixels as of the interface's last layout.
  Rect screenRect() const { return screen_; }
  // Screen pixels per reference pixel there, transform scales included.
  float drawScale() const { return scale_; }

 private:
  friend class UiSystem;
  Rect screen_{};
  float scale_ = 1;
};

}  // namespace eng
