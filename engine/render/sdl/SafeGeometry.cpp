#include "engine/render/sdl/SafeGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng::sdl {

namespace {

// The rasteriser's product is texel * 8 * area (two fixed-point bits per axis, doubled area);
// a quarter of 2^31 leaves room for rounding and for texel coordinates one past the edge.
constexpr double kProductLimit = 2147483648.0 / 4;

float area(Vec2 a, Vec2 b, Vec2 c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

GeoVertex lerp(const GeoVertex& a, const GeoVertex& b, float t) {
  return {a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t};
}

// One Sutherland–Hodgman pass against the half plane where `inside` is non-negative.
template <class Distance>
void clipSide(const std::vector<GeoVertex>& in, std::vector<GeoVertex>& out, Distance inside) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    const GeoVertex& p = in[i];
    const GeoVertex& q = in[(i + 1) % in.size()];
    float dp = inside(p.pos), dq = inside(q.pos);
    if (dp >= 0) out.push_back(p);
    if ((dp >= 0) != (dq >= 0)) out.push_back(lerp(p, q, dp / (dp - dq)));
  }
}

// The whole texture, neither rotated nor mirrored, on a rectangle of the target: SDL draws it as a
// plain scaled copy, without the triangle arithmetic. Its flipped copy, and its copy of part of a
// texture, both read outside large textures when they scale them down.
bool isPlainCopy(std::span<const GeoVertex> p) {
  if (p.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    const GeoVertex &a = p[i], &b = p[(i + 1) % 4];
    bool horizontal = a.pos.y == b.pos.y && a.uv.y == b.uv.y && (b.pos.x - a.pos.x) * (b.uv.x - a.uv.x) >= 0;
    bool vertical = a.pos.x == b.pos.x && a.uv.x == b.uv.x && (b.pos.y - a.pos.y) * (b.uv.y - a.uv.y) >= 0;
    if (!horizontal && !vertical) return false;
    if ((a.uv.x != 0 && a.uv.x != 1) || (a.uv.y != 0 && a.uv.y != 1)) return false;
  }
  return true;
}

bool inside(std::span<const GeoVertex> p, const Rect& r, float slack) {
  return std::all_of(p.begin(), p.end(), [&](const GeoVertex& v) {
    return v.pos.x >= r.x - slack && v.pos.y >= r.y - slack && v.pos.x <= r.x + r.w + slack &&
           v.pos.y <= r.y + r.h + slack;
  });
}

void appendFan(Geometry& out, int first, int count) {
  for (int i = 1; i + 1 < count; ++i)
    out.indices.insert(out.indices.end(), {first, first + i, first + i + 1});
}

int push(Geometry& g, const GeoVertex& v) {
  g.vertices.push_back(v);
  return static_cast<int>(g.vertices.size()) - 1;
}

// Splits at the longest edge until the triangle is small enough.
void appendTriangle(Geometry& g, int a, int b, int c, float maxArea, int depth) {
  const GeoVertex A = g.vertices[a], B = g.vertices[b], C = g.vertices[c];
  if (depth >= 24 || area(A.pos, B.pos, C.pos) <= maxArea) {
    g.indices.insert(g.indices.end(), {a, b, c});
    return;
  }
  std::array<float, 3> len = {Vec2::distance(A.pos, B.pos), Vec2::distance(B.pos, C.pos),
                              Vec2::distance(C.pos, A.pos)};
  if (len[0] >= len[1] && len[0] >= len[2]) {
    int m = push(g, lerp(A, B, 0.5f));
    appendTriangle(g, a, m, c, maxArea, depth + 1);
    appendTriangle(g, m, b, c, maxArea, depth + 1);
  } else if (len[1] >= len[2]) {
    int m = push(g, lerp(B, C, 0.5f));
    appendTriangle(g, a, b, m, maxArea, depth + 1);
    appendTriangle(g, a, m, c, maxArea, depth + 1);
  } else {
    int m = push(g, lerp(C, A, 0.5f));
    appendTriangle(g, a, b, m, maxArea, depth + 1);
    appendTriangle(g, m, b, c, maxArea, depth + 1);
  }
}

}  // namespace

float maxTriangleArea(float texelSpan) {
  if (!(texelSpan > 1)) texelSpan = 1;
  return static_cast<float>(kProductLimit / 8 / (static_cast<double>(texelSpan) + 1));
}

void appendClipped(std::span<const GeoVertex> polygon, const Rect& clip, float texelSpan, Geometry& out) {
  if (polygon.size() < 3 || !(clip.w > 0) || !(clip.h > 0)) return;
  for (const GeoVertex& v : polygon)
    if (!std::isfinite(v.pos.x) || !std::isfinite(v.pos.y) || !std::isfinite(v.uv.x) ||
        !std::isfinite(v.uv.y))
      return;
  // A picture sized to the window overhangs it by a fraction of a pixel (1920.2 px on 1920);
  // squeezed into the clip it stays a fast copy instead of a few hundred triangles.
  if (texelSpan > 0 && isPlainCopy(polygon) && inside(polygon, clip, 1)) {
    const int first = static_cast<int>(out.vertices.size());
    for (const GeoVertex& v : polygon)
      out.vertices.push_back(
          {{std::clamp(v.pos.x, clip.x, clip.x + clip.w), std::clamp(v.pos.y, clip.y, clip.y + clip.h)},
           v.uv});
    appendFan(out, first, 4);
    return;
  }
  const float x0 = clip.x, y0 = clip.y, x1 = clip.x + clip.w, y1 = clip.y + clip.h;
  // Scratch kept between calls: this runs for every quad of every frame.
  thread_local std::vector<GeoVertex> a, b;
  a.assign(polygon.begin(), polygon.end());
  clipSide(a, b, [x0](Vec2 p) { return p.x - x0; });
  clipSide(b, a, [x1](Vec2 p) { return x1 - p.x; });
  clipSide(a, b, [y0](Vec2 p) { return p.y - y0; });
  clipSide(b, a, [y1](Vec2 p) { return y1 - p.y; });
  // A vertex on the clip edge comes out twice; the copy would make a flat triangle.
  b.clear();
  for (const GeoVertex& v : a)
    if (b.empty() || b.back().pos != v.pos) b.push_back(v);
  while (b.size() > 1 && b.back().pos == b.front().pos) b.pop_back();
  a.swap(b);
  if (a.size() < 3) return;
  // Far-off vertices leave rounding errors of many pixels in the cut points.
  for (GeoVertex& v : a) v.pos = {std::clamp(v.pos.x, x0, x1), std::clamp(v.pos.y, y0, y1)};
  const int first = static_cast<int>(out.vertices.size());
  out.vertices.insert(out.vertices.end(), a.begin(), a.end());
  if (texelSpan <= 0) {
    appendFan(out, first, static_cast<int>(a.size()));
    return;
  }
  const float maxArea = maxTriangleArea(texelSpan);
  for (int i = 1; i + 1 < static_cast<int>(a.size()); ++i)
    appendTriangle(out, first, first + i, first + i + 1, maxArea, 0);
}

}  // namespace eng::sdl
