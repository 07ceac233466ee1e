#pragma once

namespace eng {

class Painter;

// A screen-space layer drawn over the world, in ascending order() (ties: the order they were
// added). The interface canvas is one. Layers draw in target pixels; the world viewport is
// Screen::viewport().
class OverlayLayer {
 public:
  virtual ~OverlayLayer() = default;
  virtual int order() const { return 0; }
  virtual void draw(Painter& painter) = 0;
};

}  // namespace eng
