/*
 * Turns touches into clicks by counting them: a press while interactable adds one to armed_, a
 * release takes one off and clicks through Press() if it ends over the button.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace eng {

void Button::describe(TypeBuilder<Button>& b) {
  b.field("onClick", &Button::onClick)
      .field<bool>("interactable", &Button::interactable)
      .field("targetImage", &Button::targetImage)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor);
  b.op("Press", &Button::Press);
}

Image* Button::image() const { return targetImage ? targetImage : gameObject().getComponent<Image>(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !interactable) return;
  // A listener may destroy this button: take the list first.
  auto listeners = listeners_;
  invoke(onClick);
  for (auto& f : listeners) f();
}

void Button::addListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }

// A touch still held when the button is disabled finds armed_ at 0 on release, so it cannot click
// even if the button is enabled again by then.
void Button::onDisable() { armed_ = 0; }

void Button::pointerDown(const PointerEvent&) {
  if (interactable) ++armed_;
}

void Button::pointerUp(const PointerEvent& ev) {
  if (armed_ == 0) return;
  // Count down before Press(), since a listener may destroy this button and no member may be
  // touched afterwards.
  --armed_;
  if (ev.over) Press();
}

void Button::syncVisuals() {
  Image* img = image();
  if (!img) return;
  if (!interactable)
    img->setTint(disabledColor);
  else if (isPressed() && pointerOver() && armed_ > 0)
    img->setTint(pressedColor);
  else
    img->setTint(normalColor);
}

}  // namespace eng
