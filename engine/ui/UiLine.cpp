/*
 * Draws the line from the ends' last screen rectangles, so its own rectangle is unused. An
 * inactive end hides it, since layout normally skips inactive objects and leaves their rectangles
 * old.
 */
#include "engine/ui/UiLine.h"

#include "engine/ui/UiRect.h"

namespace eng {

void UiLine::describe(TypeBuilder<UiLine>& b) {
  b.field<Color>("color", &UiLine::color)
      .field("from", &UiLine::from)
      .field("to", &UiLine::to)
      .field("width", &UiLine::width);
}

void UiLine::drawUi(Painter& painter, const Rect&, float scale) {
  if (!from || !to || !from->gameObject().activeInHierarchy() || !to->gameObject().activeInHierarchy())
    return;
  Color c = drawColor();
  if (c.a <= 0) return;
  painter.drawPolyline({from->screenRect().center(), to->screenRect().center()}, width * scale, c);
}

}  // namespace eng
