#pragma once
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFit.h"

namespace eng {

// Text laid out in the element's rectangle: fontSize in reference pixels, '\n' breaks lines,
// alignment "left", "center" or "right" horizontally, centred vertically. Not a raycast target
// unless asked, so a label on a button lets touches through to the button's image.
// To keep inside its rectangle a text may `wrap` (break between words at its width) and
// `shrinkToFit` (step its size down, no lower than minFontSize, until it fits); without them it
// is drawn as written, and may run over.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  std::string alignment = "center";
  bool bold = false;
  bool wrap = false;
  bool shrinkToFit = false;
  float minFontSize = 20;

  Text() { raycastTarget = false; }
  static void describe(TypeBuilder<Text>& b);
  void onCreate() override;
  void drawUi(Painter& painter, const Rect& rect, float scale) override;
  TextAlign align() const;
  // How the text is drawn in `rect` at `scale` screen pixels per reference pixel.
  const FittedText& fitted(Painter& painter, const Rect& rect, float scale);
  // How another string would be drawn there with this text's settings.
  FittedText fitFor(const std::string& s, Painter& painter, const Rect& rect, float scale) const;

 private:
  struct FitKey {
    std::string text;
    float w = -1, h = -1, sizePx = 0, minPx = 0;
    bool bold = false, wrap = false;
    bool operator==(const FitKey&) const = default;
  };
  FitKey fitKey_;
  FittedText fit_;
};

}  // namespace eng
