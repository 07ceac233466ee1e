#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace eng::ui {

// The way a slider or scroll bar grows: "leftToRight" (the default), "rightToLeft",
// "bottomToTop", "topToBottom".
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool parseDirection(const std::string& s, Direction& out) {
  if (s == "leftToRight")
    out = Direction::LeftToRight;
  else if (s == "rightToLeft")
    out = Direction::RightToLeft;
  else if (s == "bottomToTop")
    out = Direction::BottomToTop;
  else if (s == "topToBottom")
    out = Direction::TopToBottom;
  else
    return false;
  return true;
}

inline bool vertical(Direction d) { return d == Direction::BottomToTop || d == Direction::TopToBottom; }

// How far along `r` (screen pixels, y down) the point is, 0 at the start side, 1 at the end.
inline float fractionAlong(Direction d, const Rect& r, Vec2 p) {
  float f = 0;
  switch (d) {
    case Direction::LeftToRight:
      f = r.w > 0 ? (p.x - r.x) / r.w : 0;
      break;
    case Direction::RightToLeft:
      f = r.w > 0 ? 1 - (p.x - r.x) / r.w : 0;
      break;
    case Direction::BottomToTop:
      f = r.h > 0 ? (r.y + r.h - p.y) / r.h : 0;
      break;
    case Direction::TopToBottom:
      f = r.h > 0 ? (p.y - r.y) / r.h : 0;
      break;
  }
  return f;
}

// Sets the anchors of an element along the direction's axis to cover [from, to] (fractions
// along the direction); the other axis's anchors stay as they are.
inline void anchorSpan(Direction d, Vec2& anchorMin, Vec2& anchorMax, float from, float to) {
  switch (d) {
    case Direction::LeftToRight:
      anchorMin.x = from;
      anchorMax.x = to;
      break;
    case Direction::RightToLeft:
      anchorMin.x = 1 - to;
      anchorMax.x = 1 - from;
      break;
    case Direction::BottomToTop:
      anchorMin.y = from;
      anchorMax.y = to;
      break;
    case Direction::TopToBottom:
      anchorMin.y = 1 - to;
      anchorMax.y = 1 - from;
      break;
  }
}

}  // namespace eng::ui
