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
  // Breaks lines between words so that none is wider than the element.
  bool wrap = false;

  Text() { raycastTarget = false; }
  static void describe(TypeBuilder<Text>& b);
  void onCreate() override;
  void drawUi(Painter& painter, const Rect& rect, float scale) override;
  TextAlign align() const;
  // `s` broken between words into lines no wider than `widthPx` as `painter` measures them;
  // existing line breaks stay, and a word longer than the width gets a line of its own.
  static std::string wrapped(const std::string& s, Painter& painter, const TextStyle& style, float widthPx);

 private:
  std::string wrapSource_, wrapResult_;
  float wrapWidth_ = -1, wrapSize_ = -1;
};

}  // namespace eng
