/*
 * Draws a polyline by converting its points to pixels and passing them to the painter in one call,
 * skipping lines that could not be seen.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace eng {

void LineRenderer::describe(TypeBuilder<LineRenderer>& b) {
  b.field("points", &LineRenderer::points)
      .field("width", &LineRenderer::width)
      .field("color", &LineRenderer::color)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field<int>("sortingOrder", &LineRenderer::sortingOrder);
}

void LineRenderer::draw(const RenderContext& ctx) {
  if (points.size() < 2 || width <= 0 || color.a <= 0) return;
  // The rightmost matrix applies first: local to world, then world to pixels.
  Affine2 m = useWorldSpace ? ctx.worldToPixels : ctx.worldToPixels * transform().worldMatrix();
  std::vector<Vec2> px;
  px.reserve(points.size());
  for (Vec2 p : points) px.push_back(m.apply(p));
  // Only the camera's scale applies here: 0.1 units at 108 pixels per unit is 10.8 pixels.
  ctx.painter.drawPolyline(px, width * ctx.pixelsPerUnit, color);
}

}  // namespace eng
