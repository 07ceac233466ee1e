#pragma once
#include "engine/core/ComponentType.h"
#include "engine/ui/Graphic.h"

namespace eng {

class UiRect;

// A straight line from the centre of one interface element to the centre of another, drawn
// where this object sits in the hierarchy. Not a raycast target. Without both ends it draws
// nothing.
class UiLine : public Graphic {
 public:
  UiRect* from = nullptr;
  UiRect* to = nullptr;
  float width = 8;  // reference pixels

  UiLine() { raycastTarget = false; }
  static void describe(TypeBuilder<UiLine>& b);
  void drawUi(Painter& painter, const Rect& rect, float scale) override;
};

}  // namespace eng
