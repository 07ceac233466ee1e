/*
 * Runs a table of texts and boxes through the fitting function and compares the broken lines, the
 * final size and whether the result fits. A made-up measuring function stands in for a font, so
 * the expected sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextFit.h"

using namespace eng;

namespace {
// Every character half the size wide, every line the size high.
Vec2 mono(const std::string& t, const TextStyle& s) {
  // Starts at one line, so text without a break, even empty text, is one line high.
  size_t lines = 1, col = 0, widest = 0;
  for (char c : t) {
    if (c == '\n') {
      ++lines;
      col = 0;
    } else {
      // Counts the character first and then compares, so the widest line is kept even when a
      // shorter one follows it.
      widest = std::max(widest, ++col);
    }
  }
  return {0.5f * s.sizePx * static_cast<float>(widest), s.sizePx * static_cast<float>(lines)};
}
}  // namespace

TEST(TextFit, WrapsAndShrinksAsAsked) {
  struct Case {
    const char* what;
    const char* text;
    Vec2 box;
    bool wrap;
    // Where this equals the starting size of 20 there is no room to shrink, and the row tests
    // wrapping alone.
    float minPx;
    const char* lines;
    // "GAME PAUSED" has 11 characters: 110 wide at 20 px, 103.4 at 18.8 and 97.2 at 17.67, so a
    // box 100 wide takes two steps of 0.94.
    float sizePx;
    bool fits;
  } cases[] = {
      {"fits as written", "GAME OVER", {100, 20}, false, 20, "GAME OVER", 20, true},
      {"too wide, left alone", "GAME PAUSED", {100, 20}, false, 20, "GAME PAUSED", 20, false},
      {"wrapped between words", "TOUCH TO ACCEPT", {80, 60}, true, 20, "TOUCH TO\nACCEPT", 20, true},
      {"wrapped lines too many for the height",
       "TOUCH TO ACCEPT",
       {80, 30},
       true,
       20,
       "TOUCH TO\nACCEPT",
       20,
       false},
      {"a word wider than the box keeps its line",
       "NERVOUS BREAKDOWN",
       {60, 60},
       true,
       20,
       "NERVOUS\nBREAKDOWN",
       20,
       false},
      {"written breaks stay", "SHE HAD A\nBAD DREAM", {200, 60}, true, 20, "SHE HAD A\nBAD DREAM", 20, true},
      {"shrunk until it fits", "GAME PAUSED", {100, 20}, false, 10, "GAME PAUSED", 20 * 0.94f * 0.94f, true},
      {"shrunk no lower than the least size", "GAME PAUSED", {40, 20}, false, 12, "GAME PAUSED", 12, false},
      // Too tall as three lines, until at 10.77 px one line is narrow enough.
      {"wrapped again at each smaller size",
       "ONE TWO THREE",
       {70, 20},
       true,
       5,
       "ONE TWO THREE",
       10.7723f,
       true},
  };
  for (const Case& c : cases) {
    FittedText f = fitText(c.text, TextStyle{20}, c.box, c.wrap, c.minPx, mono);
    EXPECT_EQ(f.text, c.lines) << c.what;
    EXPECT_NEAR(f.sizePx, c.sizePx, 0.01) << c.what;
    EXPECT_EQ(f.fits, c.fits) << c.what;
  }
}
