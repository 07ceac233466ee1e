#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace eng {

// One pointer's contact with a selectable, as the interface reports it.
struct PointerEvent {
  int touchId = 0;
  Vec2 position;       // screen pixels, now
  Vec2 pressPosition;  // where the touch began
  Rect rect;           // the selectable's element, screen pixels
  bool over = false;   // the touch is over this selectable now (nothing else on top)
};

// Base of the interface's controls (button, slider, scroll bar). A touch that begins on a
// raycast target goes to the nearest active control on that element or above it, which then
// follows that touch until it ends, wherever it moves.
class Selectable : public Component {
 public:
  bool interactable = true;

  Selectable();
  ~Selectable() override;

  // Held by at least one touch.
  bool isPressed() const { return presses_ > 0; }

  virtual void pointerDown(const PointerEvent&) {}
  virtual void pointerDrag(const PointerEvent&) {}
  // `ev.over` says whether it was released over this control; false for a cancelled touch.
  virtual void pointerUp(const PointerEvent&) {}
  // Brings the visible state (tints, fill and handle anchors) up to date before layout.
  virtual void syncVisuals() {}

  // Every selectable in existence, in the order they were made: a registry of live components
  // (each one adds itself and leaves when destroyed), so touches find controls of any scene.
  static const std::vector<Selectable*>& all();

 protected:
  bool pointerOver() const { return over_ > 0; }

 private:
  friend class UiSystem;
  int presses_ = 0;
  int over_ = 0;  // held touches over it now
};

}  // namespace eng
