#pragma once
#include <functional>
#include <vector>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/OpCall.h"
#include "engine/ui/Direction.h"
#include "engine/ui/Selectable.h"

namespace eng {

class UiRect;

// A value between minValue and maxValue, shown by a fill element (fillRect: its anchors along
// the slider's direction are set to cover the share from the start) and a handle (handleRect:
// its anchors along the direction sit at the value). Touching and dragging across the slider's
// own rectangle sets the value from the touch position while it is interactable.
//
// value is kept within minValue .. maxValue (whole numbers with wholeNumbers) when set through
// setValue or by dragging; a value written straight into the field is shown clamped. A change
// sends onValueChanged — each call bound without an argument gets the new value as a number —
// and then calls the listeners added in code.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  std::string direction = "leftToRight";
  UiRect* fillRect = nullptr;
  UiRect* handleRect = nullptr;
  OpCalls onValueChanged;

  static void describe(TypeBuilder<Slider>& b);
  void onCreate() override;

  void setValue(float v);
  void setValueWithoutNotify(float v);
  void SetValue(float v) { setValue(v); }  // the operation by name
  // 0 .. 1 along the slider.
  float normalizedValue() const;
  float clampValue(float v) const;

  void addListener(std::function<void(float)> f);

  void pointerDown(const PointerEvent& ev) override;
  void pointerDrag(const PointerEvent& ev) override;
  void syncVisuals() override;

 private:
  ui::Direction dir() const;
  void setFromPointer(const PointerEvent& ev);
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace eng
