#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng::polygon {

// Positive for counter-clockwise outlines.
float signedArea(const std::vector<Vec2>& pts);

// Drops vertices closer than minEdge to the previous one and vertices on a straight line;
// returns the outline counter-clockwise.
std::vector<Vec2> cleaned(const std::vector<Vec2>& pts, float minEdge);
// Whether cleaned() would keep every vertex, without making the copy.
bool isClean(const std::vector<Vec2>& pts, float minEdge);

bool isConvex(const std::vector<Vec2>& ccw);

// Splits an outline into convex counter-clockwise pieces of at most maxVertices each, leaving
// out slivers (area below minArea). Returns an error text ("" when fine, and then no pieces
// are made): too few points, no area, or an outline that crosses itself.
std::string decompose(const std::vector<Vec2>& pts, int maxVertices, float minEdge, float minArea,
                      std::vector<std::vector<Vec2>>& out);

}  // namespace eng::polygon
