/*
 * Registers the placement and clipping fields by name; the screen rectangle and scale are layout
 * results and stay out.
 */
#include "engine/ui/UiRect.h"

namespace eng {

void UiRect::describe(TypeBuilder<UiRect>& b) {
  b.field("anchorMin", &UiRect::anchorMin)
      .field("anchorMax", &UiRect::anchorMax)
      .field("pivot", &UiRect::pivot)
      .field("anchoredPosition", &UiRect::anchoredPosition)
      .field("sizeDelta", &UiRect::sizeDelta)
      .field("clipChildren", &UiRect::clipChildren)
      .field("clipToWindowSides", &UiRect::clipToWindowSides);
}

}  // namespace eng
