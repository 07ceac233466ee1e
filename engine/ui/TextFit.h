#pragma once
#include <functional>
#include <string>

#include "engine/render/Painter.h"

namespace eng {

// A text as it will be drawn in its rectangle: its lines (wrapped where asked) and its size
// (shrunk where asked), and whether that fits.
struct FittedText {
  std::string text;  // '\n' between lines
  float sizePx = 0;
  Vec2 extent;  // the measured lines
  bool fits = true;
};

using MeasureText = std::function<Vec2(const std::string&, const TextStyle&)>;

// Lays `text` out in `box` (pixels): with `wrap`, lines break between words so that each fits
// the width (a word wider than the box keeps a line to itself); with `minSizePx` below the
// style's size, the size steps down towards it until everything fits. '\n' always breaks.
FittedText fitText(const std::string& text, const TextStyle& style, Vec2 box, bool wrap, float minSizePx,
                   const MeasureText& measure);

}  // namespace eng
