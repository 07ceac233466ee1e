/*
 * Checks the splitting of polygon outlines into convex pieces, the messages given for outlines
 * that cannot be split, and the test for outlines that need no cleaning. The first two tests pass
 * point lists to decompose, which fills a caller-owned vector and returns an error text, empty on
 * success. The last holds isClean and cleaned to the same verdict, so that a caller may rely on
 * the first without running the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/PolygonShape.h"

using eng::Vec2;
namespace polygon = eng::polygon;

namespace {

struct Outline {
  const char* name;
  std::vector<Vec2> points;
  float area;
  // An upper bound, not an exact count, so a split into fewer pieces also passes.
  size_t maxPieces;
};

// Runs counter-clockwise from (r, 0) and does not repeat the first point; the closing edge is
// implied.
std::vector<Vec2> circle(int n, float r) {
  std::vector<Vec2> p;
  for (int i = 0; i < n; ++i) {
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

std::vector<Vec2> reversed(std::vector<Vec2> p) {
  std::reverse(p.begin(), p.end());
  return p;
}

const float kCircleArea = 0.5f * 16 * std::sin(2 * std::numbers::pi_v<float> / 16);

}  // namespace

// Every outline splits into convex counter-clockwise pieces of at most 8 vertices that
// together cover exactly its area.
TEST(PolygonShape, DecomposesIntoConvexPiecesCoveringTheOutline) {
  const Outline cases[] = {
      {"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"ClockwiseSquare", reversed({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1, 1},
      {"CollinearPointsDropped", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"ConcaveL", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 2},
      {"ClockwiseL", reversed({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 3, 2},
      {"SixteenGon", circle(16, 1), kCircleArea, 3},
      {"Arrow", {{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}}, 1.5f, 2},
  };
  for (const Outline& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<Vec2>> pieces;
    EXPECT_EQ(polygon::decompose(c.points, 8, 1e-4f, 1e-8f, pieces), "");
    float total = 0;
    for (auto& p : pieces) {
      EXPECT_LE(p.size(), 8u);
      EXPECT_TRUE(polygon::isConvex(p));
      EXPECT_GT(polygon::signedArea(p), 0);
      // Gaps lower this sum and overlaps raise it, so matching the outline's area guards against
      // both.
      total += polygon::signedArea(p);
    }
    EXPECT_NEAR(total, c.area, 1e-4);
    EXPECT_GE(pieces.size(), 1u);
    EXPECT_LE(pieces.size(), c.maxPieces);
  }
}

TEST(PolygonShape, ReportsOutlinesThatCannotBeShapes) {
  // Both crossing outlines have a net area, 3 and 6, so an area check alone would let them
  // through. In the last, the vertex (2, -1) pokes through the bottom edge.
  const std::pair<std::vector<Vec2>, const char*> cases[] = {
      {{{0, 0}, {1, 1}}, "needs at least 3 points, has 2"},
      {{{0, 0}, {1, 0}, {2, 0}}, "encloses no area"},
      {{{0, 0}, {3, 3}, {3, 0}, {0, 1}}, "crosses itself"},
      {{{0, 0}, {4, 0}, {4, 4}, {2, -1}, {0, 4}}, "crosses itself"},
  };
  for (auto& [pts, error] : cases) {
    std::vector<std::vector<Vec2>> pieces;
    EXPECT_EQ(polygon::decompose(pts, 8, 1e-4f, 1e-8f, pieces), error);
  }
  // Outlines below the size limits give no pieces (as a transform scaled to zero does).
  std::vector<std::vector<Vec2>> pieces;
  EXPECT_EQ(polygon::decompose({{0, 0}, {1e-4f, 0}, {0, 1e-4f}}, 8, 0.01f, 1e-6f, pieces),
            "encloses no area");
  EXPECT_TRUE(pieces.empty());
}

// The check a moving collider makes instead of cleaning its pieces again.
TEST(PolygonShape, CleanOutlinesAreThoseCleaningKeepsWhole) {
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    bool clean;
  };
  const float minEdge = 0.01f;
  // The two short edges measure 0.005, half of minEdge.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"a vertex doubled", {{0, 0}, {1, 0}, {1.005f, 0}, {1, 1}, {0, 1}}, false},
      {"closing edge too short", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.005f}}, false},
      {"a vertex on a straight edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
      {"a turn just above straight", {{0, 0}, {0.5f, -0.01f}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"two points far apart", {{0, 0}, {1, 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(polygon::isClean(c.points, minEdge), c.clean);
    EXPECT_EQ(polygon::cleaned(c.points, minEdge).size() == c.points.size(), c.clean);
  }
}
