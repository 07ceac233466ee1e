#pragma once
#include <functional>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/OpCall.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Image;

// A control that clicks: a touch that begins on it and is released over it, while it is
// interactable. A touch that began elsewhere never clicks it. The click sends onClick (bound in
// the scene) and then calls the listeners added in code. "Press" clicks it by name (scripts).
//
// Its image (targetImage, else the Image on the same object) is tinted normalColor,
// pressedColor while held with the touch over it, or disabledColor when not interactable.
class Button : public Selectable {
 public:
  OpCalls onClick;
  Image* targetImage = nullptr;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  static void describe(TypeBuilder<Button>& b);

  // Clicks now if the button is active, enabled and interactable.
  void Press();
  void addListener(std::function<void()> f);

  void onDisable() override;
  void pointerDown(const PointerEvent& ev) override;
  void pointerUp(const PointerEvent& ev) override;
  void syncVisuals() override;
  Image* image() const;

 private:
  std::vector<std::function<void()>> listeners_;
  int armed_ = 0;  // touches that pressed it while it was interactable
};

}  // namespace eng
