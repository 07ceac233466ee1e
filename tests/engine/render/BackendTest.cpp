#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderBackend.h"

using namespace eng;

// The font comes from the system through fontconfig; the set-up installs Comfortaa.
TEST(Font, TheRoundedFontIsFoundAtRunTime) {
  auto regular = findUiFont(false);
  auto bold = findUiFont(true);
  // ASSERT ends the test here on a missing font, because both optionals are dereferenced below.
  ASSERT_TRUE(regular.has_value());
  ASSERT_TRUE(bold.has_value());
  EXPECT_EQ(regular->family, "Comfortaa");
  EXPECT_TRUE(std::filesystem::exists(regular->path));
  EXPECT_TRUE(bold->bold);
}

TEST(Backend, TextMeasuresByLinesAndSize) {
  auto b = createOffscreenBackend(320, 180);
  TextStyle s;
  s.sizePx = 20;
  Vec2 one = b->measureText("Night", s);
  Vec2 two = b->measureText("Night\nNight night", s);
  EXPECT_GT(one.x, 20);
  EXPECT_NEAR(two.y, 2 * one.y, 0.5f);
  // The width is that of the longest line, and "Night night" holds the word twice plus a space.
  EXPECT_GT(two.x, one.x * 2);
  s.sizePx = 40;
  Vec2 big = b->measureText("Night", s);
  EXPECT_NEAR(big.x, 2 * one.x, one.x * 0.15f);
  EXPECT_EQ(b->measureText("", s), Vec2{});
}

TEST(Backend, TextAlignsInsideItsBox) {
  auto b = createOffscreenBackend(300, 60);
  TextStyle s;
  s.sizePx = 24;
  auto litColumns = [&](TextAlign a) {
    s.align = a;
    b->beginFrame(Color::black());
    b->drawText("moon", s, Rect{0, 0, 300, 60});
    PixelImage img = b->readPixels();
    // A blank frame leaves -1 in both, which the right-edge check below rejects.
    int first = -1, last = -1;
    for (int x = 0; x < 300; ++x)
      for (int y = 0; y < 60; ++y)
        if (img.at(x, y).r > 0.5f) {
          if (first < 0) first = x;
          last = x;
          // One lit pixel is enough for a column, so this leaves only the y loop and last ends at
          // the rightmost lit column.
          break;
        }
    return std::pair{first, last};
  };
  auto [l0, l1] = litColumns(TextAlign::Left);
  auto [c0, c1] = litColumns(TextAlign::Center);
  auto [r0, r1] = litColumns(TextAlign::Right);
  EXPECT_LT(l0, 5);
  EXPECT_GT(r1, 294);
  EXPECT_NEAR((c0 + c1) / 2.0, 150, 4);
  EXPECT_NEAR(l1 - l0, r1 - r0, 2);
}

// Every line of a text sits one line step below the one before, whatever its glyphs: an accented
// capital reaching above the font's ascent must not push its line down onto the next.
TEST(Backend, LinesKeepOneStepWhateverTheirGlyphs) {
  auto b = createOffscreenBackend(300, 120);
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold ? "bold" : "regular");
    TextStyle s;
    s.sizePx = 24;
    s.bold = bold;
    const int step = static_cast<int>(std::lround(b->measureText("MAMA", s).y));
    // The baselines of the text's lines, top down: the last lit row of each band of lit rows as
    // tall as a capital (these letters stand flat on the baseline; an accent is a band of its own).
    auto baselines = [&](const std::string& text) {
      b->beginFrame(Color::black());
      b->drawText(text, s, Rect{0, 0, 300, 120});
      PixelImage img = b->readPixels();
      std::vector<int> out;
      int from = -1;
      for (int y = 0; y < 120; ++y) {
        bool lit = false;
        for (int x = 0; x < 300 && !lit; ++x) lit = img.at(x, y).r > 0.5f;
        if (lit && from < 0) from = y;
        if (!lit && from >= 0) {
          if (y - from > step / 3) out.push_back(y - 1);
          from = -1;
        }
      }
      return out;
    };
    const std::vector<int> plain = baselines("MAMA\nMAMA");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1] - plain[0], step);
    for (const char* text : {"M\u00c1N\u00cdA\nMAMA", "MAMA\nM\u00c1N\u00cdA", "\u00d1\u00c9\u00c1\nMAMA"}) {
      SCOPED_TRACE(text);
      const std::vector<int> lines = baselines(text);
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0], plain[0]);
      EXPECT_EQ(lines[1], plain[1]);
    }
  }
}

TEST(Backend, ThickPolylinesHaveMitredJoinsWithoutOverlap) {
  auto b = createOffscreenBackend(200, 200);
  b->beginFrame(Color::black());
  // Half-transparent white over black reads 0.5 where painted once but 0.75 where painted twice,
  // so legs overlapping at the join would show.
  b->drawPolyline({{20, 100}, {100, 100}, {100, 20}}, 20, {1, 1, 1, 0.5f});
  PixelImage img = b->readPixels();
  float straight = img.at(60, 100).r, corner = img.at(100, 100).r, inner = img.at(95, 105).r;
  EXPECT_NEAR(straight, 0.5f, 0.03f);
  EXPECT_NEAR(corner, straight, 0.03f);
  EXPECT_NEAR(inner, straight, 0.03f);
  EXPECT_LT(img.at(60, 115).r, 0.05f);  // half width is 10
  // The mitre fills the outer corner and the second leg keeps its full width.
  EXPECT_NEAR(img.at(108, 108).r, 0.5f, 0.03f);
  // The second leg runs along x = 100, so 108 and 92 both lie inside its half width of 10.
  EXPECT_NEAR(img.at(108, 60).r, 0.5f, 0.03f);
  EXPECT_NEAR(img.at(92, 60).r, 0.5f, 0.03f);
}

TEST(Backend, OffscreenSizeMustBeSensible) {
  EXPECT_THROW(createOffscreenBackend(0, 100), RenderError);
  try {
    createOffscreenBackend(-3, 100);
  } catch (const RenderError& e) {
    EXPECT_NE(std::string(e.what()).find("-3x100"), std::string::npos);
  }
}

// The dummy video driver has windows but no accelerated renderer: this takes the software
// fallback, which is also what a desktop without GPU gets.
TEST(Backend, WindowFallsBackToSoftwareAndTogglesFullscreen) {
  // Must come before the window is created, since SDL picks its driver when video starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  WindowOptions o;
  o.title = "test";
  o.width = 320;
  o.height = 200;
  std::unique_ptr<RenderBackend> w;
  {
    LogCapture log;
    w = createWindowBackend(o);
    EXPECT_TRUE(log.contains("drawing in software"));
  }
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->targetSize(), (Vec2{320, 200}));
  w->beginFrame({0, 1, 0, 1});
  w->fillRect({10, 10, 20, 20}, {1, 0, 0, 1});
  // Read before present, as SDL does not promise the back buffer's content afterwards.
  PixelImage img = w->readPixels();
  EXPECT_TRUE(near(img.at(15, 15), {1, 0, 0, 1}));
  EXPECT_TRUE(near(img.at(100, 100), {0, 1, 0, 1}));
  w->present();
  EXPECT_FALSE(w->fullscreen());
  w->toggleFullscreen();
  EXPECT_TRUE(w->fullscreen());
  w->toggleFullscreen();
  EXPECT_FALSE(w->fullscreen());
}
