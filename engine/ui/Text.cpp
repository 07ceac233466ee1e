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
      .field("wrap", &Text::wrap)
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
  const TextStyle style{fontSize * scale, c, align(), bold};
  if (!wrap) return painter.drawText(text, style, rect);
  if (text != wrapSource_ || rect.w != wrapWidth_ || style.sizePx != wrapSize_) {
    wrapSource_ = text;
    wrapWidth_ = rect.w;
    wrapSize_ = style.sizePx;
    wrapResult_ = wrapped(text, painter, style, rect.w);
  }
  painter.drawText(wrapResult_, style, rect);
}

std::string Text::wrapped(const std::string& s, Painter& painter, const TextStyle& style, float widthPx) {
  std::string out, line;
  auto flushWord = [&](const std::string& word) {
    if (word.empty()) return;
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (line.empty() || painter.measureText(candidate, style).x <= widthPx) {
      line = candidate;
    } else {
      out += line + "\n";
      line = word;
    }
  };
  std::string word;
  for (char ch : s) {
    if (ch == ' ') {
      flushWord(word);
      word.clear();
    } else if (ch == '\n') {
      flushWord(word);
      word.clear();
      out += line + "\n";
      line.clear();
    } else {
      word += ch;
    }
  }
  flushWord(word);
  return out + line;
}

}  // namespace eng
