/*
 * Draws a label, fitting it to its rectangle only when wrap or shrinkToFit asks. drawUi then goes
 * through fitted, which keeps the last result under a key of text, sizes and options and calls
 * fitFor to measure again when the key differs.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
bool parseAlign(const std::string& s, TextAlign& out) {
  if (s == "left")
    out = TextAlign::Left;
  else if (s == "center")
    out = TextAlign::Center;
  else if (s == "right")
    out = TextAlign::Right;
  else
    return false;
  return true;
}
}  // namespace

void Text::describe(TypeBuilder<Text>& b) {
  b.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field<Color>("color", &Text::color)
      .field("alignment", &Text::alignment)
      .field("bold", &Text::bold)
      .field("wrap", &Text::wrap)
      .field("shrinkToFit", &Text::shrinkToFit)
      .field("minFontSize", &Text::minFontSize)
      .field<bool>("raycastTarget", &Text::raycastTarget);
}

void Text::onCreate() {
  TextAlign a;
  if (!parseAlign(alignment, a)) {
    Log::error("Text on \"" + gameObject().path() + "\": alignment \"" + alignment +
               "\" is not left, center or right; using center");
    alignment = "center";
  }
}

TextAlign Text::align() const {
  TextAlign a = TextAlign::Center;
  // An unknown name leaves the center default in place.
  parseAlign(alignment, a);
  return a;
}

FittedText Text::fitFor(const std::string& s, Painter& painter, const Rect& rect, float scale) const {
  // Without shrinking, the minimum equals the starting size, so fitText stops after one try.
  const float minPx = shrinkToFit ? std::min(minFontSize, fontSize) * scale : fontSize * scale;
  return fitText(
      s, TextStyle{fontSize * scale, Color::white(), align(), bold}, {rect.w, rect.h}, wrap, minPx,
      [&painter](const std::string& t, const TextStyle& st) { return painter.measureText(t, st); });
}

const FittedText& Text::fitted(Painter& painter, const Rect& rect, float scale) {
  // Colour and alignment are not in the key, so a fade or a realigned label reuses the measured
  // lines; drawUi passes both afresh.
  FitKey key{text, rect.w, rect.h, fontSize * scale, shrinkToFit ? minFontSize : fontSize, bold, wrap};
  // The blank key's width of -1 matches no laid-out rectangle, so the first call measures.
  if (key == fitKey_) return fit_;
  fitKey_ = std::move(key);
  fit_ = fitFor(text, painter, rect, scale);
  return fit_;
}

void Text::drawUi(Painter& painter, const Rect& rect, float scale) {
  Color c = drawColor();
  if (text.empty() || c.a <= 0 || fontSize <= 0) return;
  if (!wrap && !shrinkToFit) {  // drawn as written: nothing to measure
    painter.drawText(text, TextStyle{fontSize * scale, c, align(), bold}, rect);
    return;
  }
  // The reference is to the cached fit, which the next call with another key overwrites.
  const FittedText& f = fitted(painter, rect, scale);
  painter.drawText(f.text, TextStyle{f.sizePx, c, align(), bold}, rect);
}

}  // namespace eng
