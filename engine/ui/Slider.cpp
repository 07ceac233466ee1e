/*
 * Keeps a number within limits and ties it to touches and visuals. Touches pass through
 * setFromPointer to setValue, which clamps, compares and then notifies; syncVisuals turns the
 * clamped value into anchors for the fill and handle before layout.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"

namespace eng {

void Slider::describe(TypeBuilder<Slider>& b) {
  b.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field<bool>("interactable", &Slider::interactable)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged);
  b.op("SetValue", &Slider::SetValue);
}

void Slider::onCreate() {
  ui::Direction d;
  if (!ui::parseDirection(direction, d)) {
    Log::error("Slider on \"" + gameObject().path() + "\": direction \"" + direction +
               "\" is not leftToRight, rightToLeft, bottomToTop or topToBottom; using leftToRight");
    direction = "leftToRight";
  }
}

ui::Direction Slider::dir() const {
  ui::Direction d = ui::Direction::LeftToRight;
  ui::parseDirection(direction, d);
  return d;
}

float Slider::clampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = clampf(v, lo, hi);
  // Rounding can leave the range, so the result is clamped to the whole numbers inside it: with
  // limits 0.6 and 2.5, 2.5 rounds to 3 and comes back to 2.
  if (wholeNumbers) v = clampf(std::round(v), std::ceil(lo), std::floor(hi));
  return v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Swapped limits run the slider backwards: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
  return clampf((clampValue(value) - minValue) / (maxValue - minValue), 0, 1);
}

void Slider::setValueWithoutNotify(float v) { value = clampValue(v); }

void Slider::setValue(float v) {
  float before = value;
  setValueWithoutNotify(v);
  // Compared after clamping, so dragging on past an end sends nothing.
  if (value == before) return;
  OpCalls calls = onValueChanged;
  for (auto& c : calls)
    if (std::holds_alternative<std::monostate>(c.arg)) c.arg = value;
  auto listeners = listeners_;
  // Handlers may set the value again or add listeners; the copies keep this round's list and
  // number fixed.
  float now = value;
  invoke(calls);
  for (auto& f : listeners) f(now);
}

void Slider::addListener(std::function<void(float)> f) { listeners_.push_back(std::move(f)); }

void Slider::setFromPointer(const PointerEvent& ev) {
  if (!interactable) return;
  float f = clampf(ui::fractionAlong(dir(), ev.rect, ev.position), 0, 1);
  setValue(minValue + (maxValue - minValue) * f);
}

void Slider::pointerDown(const PointerEvent& ev) { setFromPointer(ev); }
void Slider::pointerDrag(const PointerEvent& ev) { setFromPointer(ev); }

void Slider::syncVisuals() {
  float n = normalizedValue();
  if (fillRect) ui::anchorSpan(dir(), fillRect->anchorMin, fillRect->anchorMax, 0, n);
  // Equal ends make a point anchor, so along this axis the handle's length is its sizeDelta.
  if (handleRect) ui::anchorSpan(dir(), handleRect->anchorMin, handleRect->anchorMax, n, n);
}

}  // namespace eng
