#include "engine/physics/PolygonShape.h"

#include <algorithm>
#include <cmath>

namespace eng::polygon {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Turn at b of the path a -> b -> c, relative to the edge lengths: sin of the angle.
float turn(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 e1 = b - a, e2 = c - b;
  float l = e1.length() * e2.length();
  // A zero-length edge gives 0, so its vertex counts as straight rather than dividing by zero.
  return l > 0 ? cross(e1, e2) / l : 0;
}

constexpr float kStraight = 1e-4f;  // sin of the smallest turn kept as a corner

// Needs a counter-clockwise triangle. The tolerance counts points on the border as inside, so a
// vertex touching an ear's edge blocks that ear.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  constexpr float eps = 1e-7f;
  return cross(b - a, p - a) >= -eps && cross(c - b, p - b) >= -eps && cross(a - c, p - c) >= -eps;
}

// Whether segments pq and rs share a point.
bool segmentsMeet(Vec2 p, Vec2 q, Vec2 r, Vec2 s) {
  float d1 = cross(q - p, r - p), d2 = cross(q - p, s - p);
  float d3 = cross(s - r, p - r), d4 = cross(s - r, q - r);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSegment = [](Vec2 a, Vec2 b, Vec2 x) {
    return std::min(a.x, b.x) <= x.x && x.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= x.y &&
           x.y <= std::max(a.y, b.y);
  };
  return (d1 == 0 && onSegment(p, q, r)) || (d2 == 0 && onSegment(p, q, s)) ||
         (d3 == 0 && onSegment(r, s, p)) || (d4 == 0 && onSegment(r, s, q));
}

bool selfCrossing(const std::vector<Vec2>& p) {
  const size_t n = p.size();
  // Edge i starts at p[i]. j begins at i + 2 because consecutive edges share a vertex and would
  // count as meeting.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// Compares all pairs of vertices, not just neighbours, since a thin piece can bring distant
// corners together.
bool wellFormed(const std::vector<Vec2>& piece, float minEdge, float minArea) {
  if (piece.size() < 3 || signedArea(piece) < minArea) return false;
  for (size_t i = 0; i < piece.size(); ++i)
    for (size_t j = i + 1; j < piece.size(); ++j)
      if (Vec2::distance(piece[i], piece[j]) < minEdge) return false;
  return true;
}

// Joins two counter-clockwise pieces along a shared edge; empty when they share none.
std::vector<Vec2> joined(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  const size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    Vec2 p = a[i], q = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      // Both pieces run counter-clockwise, so a shared edge appears in opposite directions. Pieces
      // hold copies of the same outline vertices, so comparing with == finds it.
      if (!(b[j] == q && b[(j + 1) % nb] == p)) continue;
      // a from q round to p, then b from p round to q, without repeating the shared ends.
      std::vector<Vec2> out;
      // Triangles 0,1,2 and 0,2,3 share edge 2-0: a gives 0,1,2 and b adds 3.
      for (size_t k = 0; k < na; ++k) out.push_back(a[(i + 1 + k) % na]);
      for (size_t k = 2; k < nb; ++k) out.push_back(b[(j + k) % nb]);
      return out;
    }
  }
  return {};
}

}  // namespace

float signedArea(const std::vector<Vec2>& pts) {
  float a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) a += cross(pts[i], pts[(i + 1) % n]);
  return a * 0.5f;
}

std::vector<Vec2> cleaned(const std::vector<Vec2>& pts, float minEdge) {
  std::vector<Vec2> p;
  for (Vec2 v : pts)
    if (p.empty() || Vec2::distance(p.back(), v) >= minEdge) p.push_back(v);
  while (p.size() > 1 && Vec2::distance(p.back(), p.front()) < minEdge) p.pop_back();
  // A negative area means clockwise.
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  // Removing a vertex changes the turn at its neighbours, so passes repeat until one removes
  // nothing. A spike folding back on itself also has a sine near 0 and goes.
  for (bool again = true; again && p.size() >= 3;) {
    again = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      size_t n = p.size();
      if (std::fabs(turn(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) < kStraight) {
        p.erase(p.begin() + static_cast<long>(i));
        again = true;
      }
    }
  }
  return p;
}

// cleaned() drops a vertex only for a short edge (the closing one too) or a straight turn,
// and the winding it restores does not change how straight a turn is.
bool isClean(const std::vector<Vec2>& pts, float minEdge) {
  const size_t n = pts.size();
  for (size_t i = 0; i + 1 < n; ++i)
    if (Vec2::distance(pts[i], pts[i + 1]) < minEdge) return false;
  if (n > 1 && Vec2::distance(pts[n - 1], pts[0]) < minEdge) return false;
  if (n < 3) return true;
  for (size_t i = 0; i < n; ++i)
    if (std::fabs(turn(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) < kStraight) return false;
  return true;
}

bool isConvex(const std::vector<Vec2>& ccw) {
  const size_t n = ccw.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i)
    if (turn(ccw[(i + n - 1) % n], ccw[i], ccw[(i + 1) % n]) <= 0) return false;
  return true;
}

std::string decompose(const std::vector<Vec2>& pts, int maxVertices, float minEdge, float minArea,
                      std::vector<std::vector<Vec2>>& out) {
  if (pts.size() < 3) return "needs at least 3 points, has " + std::to_string(pts.size());
  std::vector<Vec2> p = cleaned(pts, minEdge);
  if (p.size() < 3 || signedArea(p) < minArea) return "encloses no area";
  if (selfCrossing(p)) return "crosses itself";
  if (isConvex(p) && static_cast<int>(p.size()) <= maxVertices) {
    if (wellFormed(p, minEdge, minArea)) out.push_back(std::move(p));
    return "";
  }

  // Ear clipping, then greedy merging of neighbouring triangles while they stay convex.
  std::vector<std::vector<Vec2>> pieces;
  // Indices into p of the outline still to be cut; p itself stays unchanged.
  std::vector<size_t> ring(p.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  while (ring.size() > 3) {
    const size_t m = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      size_t a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
      // A reflex or straight corner cannot be an ear.
      if (turn(p[a], p[b], p[c]) <= 0) continue;
      bool blocked = false;
      for (size_t j : ring)
        if (j != a && j != b && j != c && inTriangle(p[j], p[a], p[b], p[c])) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      pieces.push_back({p[a], p[b], p[c]});
      // The ring has shrunk, so m and i are stale; setting clipped ends the scan.
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) return "could not be split into convex pieces";  // not seen for simple outlines
  }
  pieces.push_back({p[ring[0]], p[ring[1]], p[ring[2]]});

  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i)
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        std::vector<Vec2> u = joined(pieces[i], pieces[j]);
        if (u.empty()) continue;
        // Merging can leave a shared corner straight; dropping it first keeps it from failing the
        // convexity test or using up the vertex limit.
        u = cleaned(u, minEdge);
        if (!isConvex(u) || static_cast<int>(u.size()) > maxVertices) continue;
        pieces[i] = std::move(u);
        pieces.erase(pieces.begin() + static_cast<long>(j));
        // Ends both loops, since the erase shifted the indices. Each merge removes one piece, so
        // the restarts end.
        merged = true;
      }
  }
  // Slivers are dropped only now, after each had its chance to merge into a neighbour.
  for (auto& piece : pieces)
    if (wellFormed(piece, minEdge, minArea)) out.push_back(std::move(piece));
  return "";
}

}  // namespace eng::polygon
