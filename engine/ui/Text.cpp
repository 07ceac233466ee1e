#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
bool parseAlign(const std::string& s, TextAlign& out) {
  if (s == "left") out = TextAlign::Left;
  else if (s == "center") out = TextAlign::Center;
  else if (s == "right") out = TextAlign::Right;
  else return false;
  return true;
}
}  // namespace

void Text::describe(TypeBuilder<Text>& b) {
  b.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field<Color>("color", &Text::color)
      .field("alignment", &Text::alignment)
      .field("bold", &Text::bold)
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
  parseAlign(alignment, a);
  return a;
}

void Text::drawUi(Painter& painter, const Rect& rect, float scale) {
  Color c = drawColor();
  if (text.empty() || c.a <= 0 || fontSize <= 0) return;
  painter.drawText(text, TextStyle{fontSize * scale, c, align(), bold}, rect);
}

}  // namespace eng
