#pragma once
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Text laid out in the element's rectangle: fontSize in reference pixels, '\n' breaks lines,
// alignment "left", "center" or "right" horizontally, centred vertically. Not a raycast target
// unless asked, so a label on a button lets touches through to the button's image.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  std::string alignment = "center";
  bool bold = false;

  Text() { raycastTarget = false; }
  static void describe(TypeBuilder<Text>& b);
  void onCreate() override;
  void drawUi(Painter& painter, const Rect& rect, float scale) override;
  TextAlign align() const;
};

}  // namespace eng
