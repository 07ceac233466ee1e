#pragma once
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/OpCall.h"
#include "engine/ui/Direction.h"
#include "engine/ui/Selectable.h"

namespace eng {

class UiRect;

// A scroll position 0 .. 1 with a handle `size` (0 .. 1) of the track long. The handle
// (handleRect) covers [value * (1 - size), value * (1 - size) + size] of the bar along its
// direction. Dragging the handle moves it with the touch; touching the track elsewhere jumps
// the handle's centre there first.
//
// When `content` is set, its anchoredPosition follows the value from contentStart (value 0) to
// contentEnd (value 1): a page that scrolls with the bar.
//
// value is kept as set (code may set it slightly outside 0 .. 1) and shown clamped; dragging
// keeps it in 0 .. 1. A change sends onValueChanged (calls bound without an argument get the
// value) and calls the listeners.
class ScrollBar : public Selectable {
 public:
  float value = 0;
  float size = 0.2f;
  std::string direction = "leftToRight";
  UiRect* handleRect = nullptr;
  UiRect* content = nullptr;
  Vec2 contentStart{};
  Vec2 contentEnd{};
  OpCalls onValueChanged;

  static void describe(TypeBuilder<ScrollBar>& b);
  void onCreate() override;

  void setValue(float v);
  void SetValue(float v) { setValue(v); }

  void pointerDown(const PointerEvent& ev) override;
  void pointerDrag(const PointerEvent& ev) override;
  void syncVisuals() override;

 private:
  ui::Direction dir() const;
  float handleSize() const { return clampf(size, 0, 1); }
  void dragTo(const PointerEvent& ev);
  float grab_ = 0;  // touch position minus handle centre, as a fraction of the track
};

}  // namespace eng
