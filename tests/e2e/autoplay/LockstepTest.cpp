// --lockstep: the game sends its frames to a player that reads the screen and plays the touches
// it answers, run through the executable with the answers in a file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

struct Frame {
  long number = -1;
  int w = 0, h = 0;
  std::string pixels;
};

// The frames at the start of the output, and where the rest (the report) begins.
std::vector<Frame> framesOf(const std::string& out, size_t& rest) {
  std::vector<Frame> frames;
  rest = 0;
  while (out.compare(rest, 6, "frame ") == 0) {
    const size_t eol = out.find('\n', rest);
    Frame f;
    if (eol == std::string::npos ||
        std::sscanf(out.c_str() + rest, "frame %ld %d %d", &f.number, &f.w, &f.h) != 3)
      break;
    const size_t size = static_cast<size_t>(f.w) * f.h * 3;
    f.pixels = out.substr(eol + 1, size);
    rest = eol + 1 + size;
    frames.push_back(std::move(f));
  }
  return frames;
}

// The touches in `answers` (one file, as a player would send them) over ten seconds of the
// endless test night, a look every 150 frames; the idle bot presses its start.
RunResult playWith(const std::string& answers, const TempDir& dir) {
  const auto file = dir.path() / "answers.txt";
  std::ofstream(file) << answers;
  return runGame(
      "--headless --scene test_night --seed 1 --frames 600 --autoplay idle --lockstep 150 --report json < '" +
          file.string() + "'",
      dir.path());
}

int shotsOf(const std::string& report) {
  const auto j = nlohmann::json::parse(report.substr(report.find('{')));
  return j["nights"].empty() ? -1 : j["nights"][0]["shots"].get<int>();
}

TEST(Lockstep, SendsAQuarterSizeFrameEveryKFramesAndPlaysTheAnswers) {
  TempDir dir;
  // Frames 0 and 150: nothing; the finger goes down at 300 and up at 450.
  const RunResult r = playWith("go\ngo\ndown 640 300\ngo\nup\ngo\n", dir);
  ASSERT_EQ(r.status, 0) << r.out.substr(r.out.size() > 400 ? r.out.size() - 400 : 0);
  size_t rest = 0;
  const auto frames = framesOf(r.out, rest);
  ASSERT_EQ(frames.size(), 4u);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].number, static_cast<long>(150 * i));
    EXPECT_EQ(frames[i].w, 320);  // a quarter of 1280×720
    EXPECT_EQ(frames[i].h, 180);
    ASSERT_EQ(frames[i].pixels.size(), 320u * 180 * 3);
  }
  // The room is drawn, not a blank, and the picture moves on between two looks.
  EXPECT_NE(frames[1].pixels.find_first_not_of(frames[1].pixels[0]), std::string::npos);
  EXPECT_NE(frames[1].pixels, frames[3].pixels);
  const int held = shotsOf(r.out.substr(rest));
  EXPECT_GT(held, 0) << "the finger held from frame 300 to 450 fires";

  TempDir still;
  const RunResult none = playWith("go\ngo\ngo\ngo\n", still);
  ASSERT_EQ(none.status, 0);
  framesOf(none.out, rest);
  EXPECT_EQ(shotsOf(none.out.substr(rest)), 0) << "no touch, no shot";
}

TEST(Lockstep, AnAnswerItCannotReadStopsTheRunNamingIt) {
  TempDir dir;
  const RunResult r = playWith("go\ndown 640\ngo\n", dir);
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("--lockstep: line 2 of the input"), std::string::npos)
      << r.out.substr(r.out.rfind("frame"));
  EXPECT_NE(r.out.find("\"down 640\""), std::string::npos);
  TempDir other;
  EXPECT_EQ(runGame("--scene test_night --lockstep 3", other.path()).status, 2) << "needs --headless";
}

}  // namespace
