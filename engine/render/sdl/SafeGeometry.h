#pragma once
// Geometry prepared for SDL's rasterisers (internal, platform-free so it can be tested alone).
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace eng::sdl {

struct GeoVertex {
  Vec2 pos;  // target pixels
  Vec2 uv;   // 0..1 across the texture
};

struct Geometry {
  std::vector<GeoVertex> vertices;
  std::vector<int> indices;  // three per triangle
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

// SDL's software rasteriser turns vertices into 32-bit integers and multiplies a texel coordinate
// by twice the triangle's area in half pixels: a vertex far off the target, or a large triangle of
// a large texture, overflows and reads far outside the texture. Its quad copies read outside large
// textures too when mirrored, showing part of the texture or crossing the target's edge. So geometry is
// clipped to `clip` (within the target), and textured geometry becomes triangles small enough that area x
// texel span stays well inside 32 bits; only a whole, upright texture inside `clip` (or over it by less than
// a pixel, then squeezed in) stays one quad.
//
// Appends the part of the convex polygon `polygon` (vertices in order, either winding) inside
// `clip` to `out`; `texelSpan` is the larger side of the texture in texels (0: untextured).
// Polygons with a non-finite coordinate are dropped.
void appendClipped(std::span<const GeoVertex> polygon, const Rect& clip, float texelSpan, Geometry& out);

// The largest triangle area (square pixels) drawn from a texture of `texelSpan` texels.
float maxTriangleArea(float texelSpan);

}  // namespace eng::sdl
