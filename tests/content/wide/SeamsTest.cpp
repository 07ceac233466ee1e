// Every scene fills a wide window edge to edge: rendered at 2400x1080 (a 20:9 phone), the
// columns just outside the 16:9 picture (1920 px wide in the middle) carry on what lies just
// inside it. A hard vertical seam there (the picture's art ending, a band of other colours
// beside it, hills ending in a cliff, a view cut off) shows as a colour step between the two
// sides along a long unbroken stretch of the column: the whole height for a wall of another
// colour, the lowest fifth for hills. Art crossing the edge (a button, a star) steps for a few rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"
#include "engine/render/Image.h"

namespace {

constexpr int kWidth = 2400, kHeight = 1080;
constexpr int kPictureLeft = (kWidth - 1920) / 2;  // 240; the right edge is at 2160
// Columns compared, a few pixels either side of an edge so smoothing at the edge does not hide a
// step, and near enough that real art rarely changes much between them.
constexpr int kReach = 3;
constexpr int kStep = 10;                // a channel changing by more than this is a visible edge (of 255)
constexpr int kSeamRows = kHeight / 10;  // ... along this many rows in a row is a seam

struct Pixel {
  int r, g, b;
};
Pixel at(const eng::PixelImage& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2]};
}
int step(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The longest unbroken run of rows whose colour steps between column `outside` and `inside`.
int seamRows(const eng::PixelImage& img, int outside, int inside) {
  int run = 0, longest = 0;
  for (int y = 0; y < img.height; ++y) {
    run = step(at(img, outside, y), at(img, inside, y)) > kStep ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

class WideWindow : public testing::TestWithParam<const char*> {};

TEST_P(WideWindow, HasNoSeamWhereThe16x9PictureEnds) {
  TempDir dir;
  const std::string png = (dir.path() / "shot.png").string();
  RunResult r =
      runGame(std::string("--headless --scene ") + GetParam() + " --frames 120 --window-size " +
                  std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --screenshot '" + png + "'",
              dir.path());
  ASSERT_EQ(r.status, 0) << r.out;
  const eng::PixelImage img = eng::loadImageFile(png);
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  const int right = kWidth - kPictureLeft;
  const int left = seamRows(img, kPictureLeft - kReach, kPictureLeft + kReach - 1);
  const int rightRows = seamRows(img, right + kReach - 1, right - kReach);
  EXPECT_LT(left, kSeamRows) << "a seam at x " << kPictureLeft << " along " << left << " rows";
  EXPECT_LT(rightRows, kSeamRows) << "a seam at x " << right << " along " << rightRows << " rows";
}

// The title, the home map, the loading screen and a night in each week's room.
INSTANTIATE_TEST_SUITE_P(Scenes, WideWindow,
                         testing::Values("01_home", "03_home_2", "02_loading", "level_1", "level_8",
                                         "level_15", "level_22", "level_29", "level_36", "level_43",
                                         "level_50"));

}  // namespace
