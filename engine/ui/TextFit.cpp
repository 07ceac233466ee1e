/*
 * Finds a size and line breaks that fit text to a box, by trial: fitText wraps and measures at the
 * current size and steps down until the result fits or the minimum is reached.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace eng {

namespace {

constexpr float kSlackPx = 0.5f;  // rounding of measured glyph runs
constexpr float kShrinkStep = 0.94f;

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) out.push_back(part);
  // getline gives no empty part after a final separator; adding it keeps the blank last line of
  // "a\n".
  if (!s.empty() && s.back() == sep) out.emplace_back();
  return out;
}

std::string wrapped(const std::string& text, const TextStyle& style, float width,
                    const MeasureText& measure) {
  std::string out;
  const auto paragraphs = split(text, '\n');
  for (size_t p = 0; p < paragraphs.size(); ++p) {
    if (p) out += '\n';
    std::string line;
    for (const std::string& word : split(paragraphs[p], ' ')) {
      if (word.empty()) continue;
      const std::string longer = line.empty() ? word : line + ' ' + word;
      // The first word goes in unmeasured, so one wider than the box leaves no empty line before
      // it.
      if (line.empty() || measure(longer, style).x <= width + kSlackPx) {
        line = longer;
      } else {
        out += line + '\n';
        line = word;
      }
    }
    // Leading or lone spaces of a paragraph that is not wrapped stay as written.
    out += line.empty() ? paragraphs[p] : line;
  }
  return out;
}

}  // namespace

FittedText fitText(const std::string& text, const TextStyle& style, Vec2 box, bool wrap, float minSizePx,
                   const MeasureText& measure) {
  FittedText f;
  TextStyle s = style;
  for (;;) {
    f.text = wrap ? wrapped(text, s, box.x, measure) : text;
    f.sizePx = s.sizePx;
    f.extent = measure(f.text, s);
    f.fits = f.extent.x <= box.x + kSlackPx && f.extent.y <= box.y + kSlackPx;
    // The test below 1 pixel ends the loop when the minimum is zero or less.
    if (f.fits || s.sizePx <= minSizePx || s.sizePx < 1) return f;
    // From 40 with minimum 20 the tries are 40, 37.6, 35.3 and so on, the last exactly 20.
    s.sizePx = std::max(minSizePx, s.sizePx * kShrinkStep);
  }
}

}  // namespace eng
