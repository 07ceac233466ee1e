#pragma once
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/render/Renderer.h"

namespace eng {

// A polyline `width` world units thick through `points`: world coordinates if useWorldSpace,
// else the object's local ones (moved, turned and scaled with it; the width is not scaled).
class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  Color color = Color::white();
  bool useWorldSpace = true;

  static void describe(TypeBuilder<LineRenderer>& b);
  void draw(const RenderContext& ctx) override;
};

}  // namespace eng
