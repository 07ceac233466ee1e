/*
 * Turns an object's text fields into one painter call, with the size taken from its scale and the
 * place from its position. onCreate() replaces an unknown alignment, while align() parses the
 * string again at each draw, so later changes to it count.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
bool parseAlign(const std::string& s, TextAlign& out) {
  if (s == "left")
    out = TextAlign::Left;
  else if (s == "center" || s == "centre")
    out = TextAlign::Center;
  else if (s == "right")
    out = TextAlign::Right;
  else
    return false;
  return true;
}
}  // namespace

void TextRenderer::describe(TypeBuilder<TextRenderer>& b) {
  b.field("text", &TextRenderer::text)
      .field("fontSize", &TextRenderer::fontSize)
      .field("color", &TextRenderer::color)
      .field("alignment", &TextRenderer::alignment)
      .field("bold", &TextRenderer::bold)
      .field<int>("sortingOrder", &TextRenderer::sortingOrder);
}

void TextRenderer::onCreate() {
  TextAlign a;
  if (!parseAlign(alignment, a)) {
    Log::error("TextRenderer on \"" + gameObject().path() + "\": alignment \"" + alignment +
               "\" is not \"left\", \"center\" or \"right\"; using \"center\"");
    alignment = "center";
  }
}

TextAlign TextRenderer::align() const {
  // parseAlign() leaves this untouched on an unknown word, so a bad value set after onCreate()
  // centres the text.
  TextAlign a = TextAlign::Center;
  parseAlign(alignment, a);
  return a;
}

void TextRenderer::draw(const RenderContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  // fabs() keeps a mirrored object's size positive: 0.5 units at 100 pixels per unit and y scale
  // -2 give 100 px.
  float px = fontSize * ctx.pixelsPerUnit * std::fabs(transform().lossyScale().y);
  if (px < 1) return;
  Vec2 at = ctx.worldToPixels.apply(transform().position().xy());
  TextStyle style{px, color, align(), bold};
  ctx.painter.drawText(text, style, Rect{at.x, at.y, 0, 0});
}

}  // namespace eng
