/*
 * Turns touches into a scroll position, and the position into a handle place and content offset.
 * pointerDown records where the handle was grabbed, dragTo maps the touch to a value, setValue
 * announces changes, and syncVisuals writes the anchors before layout.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"

namespace eng {

void ScrollBar::describe(TypeBuilder<ScrollBar>& b) {
  b.field("value", &ScrollBar::value)
      .field("size", &ScrollBar::size)
      .field<bool>("interactable", &ScrollBar::interactable)
      .field("direction", &ScrollBar::direction)
      .field("handleRect", &ScrollBar::handleRect)
      .field("content", &ScrollBar::content)
      .field("contentStart", &ScrollBar::contentStart)
      .field("contentEnd", &ScrollBar::contentEnd)
      .field("onValueChanged", &ScrollBar::onValueChanged);
  b.op("SetValue", &ScrollBar::SetValue);
}

void ScrollBar::onCreate() {
  ui::Direction d;
  if (!ui::parseDirection(direction, d)) {
    Log::error("ScrollBar on \"" + gameObject().path() + "\": direction \"" + direction +
               "\" is not leftToRight, rightToLeft, bottomToTop or topToBottom; using leftToRight");
    direction = "leftToRight";
  }
}

ui::Direction ScrollBar::dir() const {
  ui::Direction d = ui::Direction::LeftToRight;
  // An unknown name leaves d as it was, so a direction misspelt after onCreate works as
  // leftToRight.
  ui::parseDirection(direction, d);
  return d;
}

void ScrollBar::setValue(float v) {
  if (v == value) return;
  value = v;
  // A copy: arguments left empty in the field stay empty for the next change, and a handler may
  // edit the list meanwhile.
  OpCalls calls = onValueChanged;
  for (auto& c : calls)
    if (std::holds_alternative<std::monostate>(c.arg)) c.arg = value;
  invoke(calls);
}

void ScrollBar::pointerDown(const PointerEvent& ev) {
  if (!interactable) return;
  float f = ui::fractionAlong(dir(), ev.rect, ev.position);
  float s = handleSize();
  float start = clampf(value, 0, 1) * (1 - s);
  // With value 0.5 and size 0.2 the handle covers 0.4 to 0.6; a touch at 0.45 gives grab -0.05, so
  // dragTo finds centre 0.5 and the value stays put. At 0.9, off the handle, grab is 0 and the
  // value becomes (0.9 - 0.1) / 0.8 = 1.
  grab_ = (f >= start && f <= start + s) ? f - (start + s * 0.5f) : 0;
  dragTo(ev);
}

void ScrollBar::pointerDrag(const PointerEvent& ev) {
  if (interactable) dragTo(ev);
}

void ScrollBar::dragTo(const PointerEvent& ev) {
  float s = handleSize();
  if (s >= 1) return;  // the handle fills the track: nothing to scroll
  float centre = ui::fractionAlong(dir(), ev.rect, ev.position) - grab_;
  setValue(clampf((centre - s * 0.5f) / (1 - s), 0, 1));
}

void ScrollBar::syncVisuals() {
  float v = clampf(value, 0, 1), s = handleSize();
  float start = v * (1 - s);
  if (handleRect) ui::anchorSpan(dir(), handleRect->anchorMin, handleRect->anchorMax, start, start + s);
  if (content) content->anchoredPosition = lerp(contentStart, contentEnd, v);
}

}  // namespace eng
