// Geometry handed to SDL's software rasteriser: clipped to where it can show and cut into pieces
// its 32-bit arithmetic survives, and what the off-screen target then shows of sprites that are
// mirrored, rotated and scaled across the edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SafeGeometry.h"

using namespace eng;
using namespace eng::sdl;

namespace {

float triangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

// The quad of a w x h picture under `m` (pixels), corners top-left, top-right, bottom-right,
// bottom-left of the art, as the canvas builds it.
std::vector<GeoVertex> quad(const Affine2& m, float w, float h) {
  return {{m.apply({0, 0}), {0, 0}},
          {m.apply({w, 0}), {1, 0}},
          {m.apply({w, h}), {1, 1}},
          {m.apply({0, h}), {0, 1}}};
}

struct Case {
  const char* name;
  std::vector<GeoVertex> polygon;
  Rect clip;
  float texelSpan;
  float expectedArea;  // of the polygon inside the clip
  bool oneQuad;        // left as SDL's plain copy
};

}  // namespace

TEST(SafeGeometry, StaysInsideTheClipKeepsTheMappingAndCutsLargeTexturedTriangles) {
  const Rect screen{0, 0, 1920, 1080};
  const float r30 = 30 * kDegToRad;
  const Case cases[] = {
      {"upright, inside", quad({1, 0, 0, 1, 100, 100}, 400, 300), screen, 512, 400 * 300, true},
      {"upright, a fraction of a pixel past every edge",
       quad({1.0001f, 0, 0, 1.0002f, -0.12f, -0.1f}, 1920.2f, 1080.1f), screen, 2048, 1920 * 1080, true},
      {"upright, across the right edge", quad({1, 0, 0, 1, 1700, 100}, 400, 300), screen, 512, 220 * 300,
       false},
      {"mirrored, inside", quad({-1, 0, 0, 1, 1900, 100}, 1200, 700), screen, 2048, 1200 * 700, false},
      {"mirrored, across the right edge", quad({-1.5f, 0, 0, 1.5f, 2400, -200}, 1000, 800), screen, 2048,
       1020 * 1000, false},
      {"upside down, across the bottom", quad({1, 0, 0, -1, 300, 1500}, 600, 800), screen, 1024, 600 * 380,
       false},
      {"rotated, larger than the window",
       quad({3 * std::cos(r30), 3 * std::sin(r30), -3 * std::sin(r30), 3 * std::cos(r30), 900, -1800}, 1400,
            1400),
       screen, 4096, 1920 * 1080, false},
      {"part of the texture",
       {{{10, 10}, {0, 0}}, {{90, 10}, {0.5f, 0}}, {{90, 90}, {0.5f, 1}}, {{10, 90}, {0, 1}}},
       screen,
       2048,
       80 * 80,
       false},
      {"nested clip", quad({1, 0, 0, 1, 0, 0}, 1920, 1080), Rect{240, 0, 1440, 1080}, 256, 1440 * 1080,
       false},
      {"far beyond every edge", quad({1e6f, 0, 0, 1e6f, -5e8f, -5e8f}, 1000, 1000), screen, 64, 1920 * 1080,
       false},
      {"wholly outside", quad({1, 0, 0, 1, 2000, 100}, 50, 50), screen, 64, 0, false},
      {"untextured triangle across a corner",
       {{{-100, -100}, {}}, {{300, -100}, {}}, {{-100, 300}, {}}},
       screen,
       0,
       200 * 200 / 2.f,
       false},
      {"empty clip", quad({1, 0, 0, 1, 0, 0}, 100, 100), Rect{10, 10, 0, 50}, 64, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry g;
    appendClipped(c.polygon, c.clip, c.texelSpan, g);
    ASSERT_EQ(g.indices.size() % 3, 0u);
    // The texture mapping of the input, to check every vertex made along the way.
    const GeoVertex &p0 = c.polygon[0], &p1 = c.polygon[1], &p2 = c.polygon[2];
    const Affine2 toUv = Affine2{p1.uv.x - p0.uv.x, p1.uv.y - p0.uv.y, p2.uv.x - p0.uv.x,
                                 p2.uv.y - p0.uv.y, p0.uv.x,           p0.uv.y} *
                         Affine2{p1.pos.x - p0.pos.x,
                                 p1.pos.y - p0.pos.y,
                                 p2.pos.x - p0.pos.x,
                                 p2.pos.y - p0.pos.y,
                                 p0.pos.x,
                                 p0.pos.y}
                             .inverse();
    const float eps = 0.01f;
    for (const GeoVertex& v : g.vertices) {
      EXPECT_GE(v.pos.x, c.clip.x - eps);
      EXPECT_LE(v.pos.x, c.clip.x + c.clip.w + eps);
      EXPECT_GE(v.pos.y, c.clip.y - eps);
      EXPECT_LE(v.pos.y, c.clip.y + c.clip.h + eps);
      if (c.texelSpan > 0) {
        Vec2 uv = toUv.apply(v.pos);
        EXPECT_NEAR(v.uv.x, uv.x, 1e-3f) << v.pos.x << "," << v.pos.y;
        EXPECT_NEAR(v.uv.y, uv.y, 1e-3f) << v.pos.x << "," << v.pos.y;
      }
    }
    double area = 0;
    for (size_t i = 0; i < g.indices.size(); i += 3) {
      float a = triangleArea(g.vertices[g.indices[i]].pos, g.vertices[g.indices[i + 1]].pos,
                             g.vertices[g.indices[i + 2]].pos);
      area += a;
      if (c.texelSpan > 0 && !c.oneQuad) {
        EXPECT_LE(a, maxTriangleArea(c.texelSpan));
      }
    }
    EXPECT_NEAR(area, c.expectedArea, c.expectedArea * 1e-4 + 1);
    if (c.oneQuad) {
      EXPECT_EQ(g.vertices.size(), 4u);
    }
  }
}

TEST(SafeGeometry, NonFiniteCoordinatesDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (float bad : {nan, inf, -inf}) {
    Geometry g;
    appendClipped(quad({1, 0, 0, 1, bad, 0}, 10, 10), Rect{0, 0, 100, 100}, 64, g);
    appendClipped(quad({bad, 0, 0, 1, 0, 0}, 10, 10), Rect{0, 0, 100, 100}, 0, g);
    EXPECT_TRUE(g.indices.empty());
  }
}

// Left half red, right half blue, 2048 x 1024: a raster large enough that whole-screen triangles
// of it overflowed the software rasteriser and its mirrored copies read outside it.
class HalvesOnTheSoftwareTarget : public ::testing::Test {
 protected:
  HalvesOnTheSoftwareTarget()
      : sprite_(Sprite::fromMemory("halves",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2048\" height=\"1024\">"
                                   "<rect width=\"1024\" height=\"1024\" fill=\"#ff0000\"/>"
                                   "<rect x=\"1024\" width=\"1024\" height=\"1024\" fill=\"#0000ff\"/></svg>",
                                   Sprite::Format::Svg)) {}

  // Draws the art (20.48 x 10.24 units, pivot at its centre) with `artToPixels` on a w x h target.
  PixelImage draw(int w, int h, const Affine2& artToPixels) {
    auto target = createOffscreenBackend(w, h);
    target->beginFrame(Color::black());
    target->drawSprite(*sprite_, artToPixels, Color::white());
    return target->readPixels();
  }
  // Where the art's point (fractions from its top-left) lands.
  static Vec2 at(const Affine2& m, float fx, float fy) {
    return m.apply({(fx - 0.5f) * 20.48f, (0.5f - fy) * 10.24f});
  }
  static void expectColour(const PixelImage& img, Vec2 p, bool red, const char* what) {
    SCOPED_TRACE(what);
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    ASSERT_TRUE(x >= 0 && y >= 0 && x < img.width && y < img.height) << x << "," << y;
    Color c = img.at(x, y);
    EXPECT_NEAR(c.r, red ? 1 : 0, 0.05f) << x << "," << y;
    EXPECT_NEAR(c.b, red ? 0 : 1, 0.05f) << x << "," << y;
  }

  std::shared_ptr<Sprite> sprite_;
};

TEST_F(HalvesOnTheSoftwareTarget, MirroredAcrossTheRightEdgeShowsTheHalvesSwapped) {
  struct Size {
    int w, h;
  };
  for (Size s : {Size{1920, 1080}, Size{1280, 720}, Size{2560, 1080}, Size{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    // 60 px a unit, mirrored in x, centred 300 px left of the right edge: 1229 px wide, so it
    // runs some 300 px past the edge.
    const float k = 60;
    const Affine2 m{-k, 0, 0, -k, static_cast<float>(s.w) - 300, static_cast<float>(s.h) * 0.5f};
    PixelImage img = draw(s.w, s.h, m);
    expectColour(img, at(m, 0.4f, 0.5f), true, "the art's left half, now on the right");
    expectColour(img, at(m, 0.6f, 0.5f), false, "the art's right half, now on the left");
    expectColour(img, at(m, 0.97f, 0.05f), false, "near its far corner");
  }
}

TEST_F(HalvesOnTheSoftwareTarget, RotatedLargerThanTheWindowKeepsItsHalves) {
  const float k = 200, r = 10 * kDegToRad;
  for (float sign : {1.f, -1.f}) {  // turned, and turned and mirrored
    SCOPED_TRACE(sign);
    const Affine2 m{
        sign * k * std::cos(r), k * std::sin(r), sign * k * std::sin(r), -k * std::cos(r), 960, 540};
    PixelImage img = draw(1920, 1080, m);
    expectColour(img, at(m, 0.42f, 0.5f), true, "left of the middle");
    expectColour(img, at(m, 0.58f, 0.5f), false, "right of the middle");
    expectColour(img, at(m, 0.45f, 0.45f), true, "above left of the middle");
  }
}

TEST_F(HalvesOnTheSoftwareTarget, SizesAndPlacesThatOnceCrashedDrawWithoutFault) {
  // A sweep of scales, turns and mirrors around and beyond every edge of small and odd targets;
  // it passes by finishing (and, under the sanitizers, without a report).
  struct Size {
    int w, h;
  };
  for (Size s : {Size{1, 1}, Size{7, 5}, Size{64, 36}, Size{1080, 1920}}) {
    auto target = createOffscreenBackend(s.w, s.h);
    target->beginFrame(Color::black());
    for (float k : {0.5f, 9.f, 140.f, 900.f})
      for (float deg : {0.f, 90.f, 180.f, 33.f})
        for (float mirror : {1.f, -1.f})
          for (Vec2 c : {Vec2{0, 0}, Vec2{float(s.w), 0}, Vec2{float(s.w), float(s.h)},
                         Vec2{-3.f * s.w, 0.5f * s.h}}) {
            const float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
            target->drawSprite(*sprite_, Affine2{mirror * k * cs, k * sn, mirror * k * sn, -k * cs, c.x, c.y},
                               Color::white());
          }
    EXPECT_EQ(target->readPixels().width, s.w);
  }
}
