// A night whose scene cannot be built, met on the loading screen: the player is told and can go
// home, the save stays as it was, and the log says which scene failed and why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// The real content with one scene file replaced.
fs::path contentWithScene(const TempDir& tmp, const std::string& scene, const std::string& text) {
  const fs::path real = DREAMGUARD_CONTENT_DIR;
  const fs::path dir = tmp.path() / "content";
  fs::create_directories(dir);
  for (auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), dir / e.path().filename());
  fs::copy(real / "scenes", dir / "scenes", fs::copy_options::recursive);
  std::ofstream(dir / "scenes" / (scene + ".json"), std::ios::trunc) << text;
  return dir;
}

std::string printedSave(const fs::path& saveDir) {
  RunResult r = runGame("--print-save", saveDir);
  EXPECT_EQ(r.status, 0) << r.out;
  return r.out.substr(r.out.find('{'));
}

TEST(LoadFailure, TheLoadingScreenOfABrokenNightOffersTheWayHome) {
  TempDir tmp;
  const fs::path save = tmp.path() / "save";
  ASSERT_EQ(runGame("--headless --frames 3", save).status, 0);
  const std::string before = printedSave(save);

  const fs::path content = contentWithScene(
      tmp, "level_1", R"({"objects": [{"name": "x", "components": [{"type": "NoSuchComponent"}]}]})");
  // At 1280 x 720 the box's button sits below the middle of the screen.
  std::ofstream(tmp.path() / "taps.txt") << "1.5 tap 640 460\n";
  setenv("DREAMGUARD_CONTENT", content.c_str(), 1);
  RunResult r = runGame("--headless --scene 02_loading --seconds 3 --report json --screenshot '" +
                            (tmp.path() / "end.png").string() + "' --input '" +
                            (tmp.path() / "taps.txt").string() + "'",
                        save);
  unsetenv("DREAMGUARD_CONTENT");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_THAT(r.out, HasSubstr("scene \"level_1\" cannot be loaded"));
  EXPECT_THAT(r.out, HasSubstr("unknown component type \"NoSuchComponent\""));
  EXPECT_EQ(reportOf(r)["scene"], "03_home_2") << r.out;
  EXPECT_EQ(printedSave(save), before);
}

// A broken loading screen, met from the title's play button: nothing in the game can offer another
// way, so the run ends with its error logged once (the button used to do nothing while the error
// was logged on every press) and the save as it was.
TEST(LoadFailure, ABrokenLoadingScreenEndsTheRunWithItsErrorOnce) {
  TempDir tmp;
  const fs::path save = tmp.path() / "save";
  ASSERT_EQ(runGame("--headless --frames 3", save).status, 0);
  const std::string before = printedSave(save);

  const fs::path content = contentWithScene(
      tmp, "02_loading", R"({"objects": [{"name": "x", "components": [{"type": "NoSuchComponent"}]}]})");
  setenv("DREAMGUARD_CONTENT", content.c_str(), 1);
  RunResult r = runGame("--headless --autoplay --frames 1200", save);
  unsetenv("DREAMGUARD_CONTENT");
  EXPECT_EQ(r.status, 1) << r.out;
  size_t errors = 0;
  for (size_t at = r.out.find("unknown component type \"NoSuchComponent\""); at != std::string::npos;
       at = r.out.find("unknown component type \"NoSuchComponent\"", at + 1))
    ++errors;
  EXPECT_EQ(errors, 1u) << r.out;
  EXPECT_THAT(r.out, HasSubstr("the game cannot go on: scene \"02_loading\" cannot be loaded"));
  EXPECT_EQ(printedSave(save), before);
}

}  // namespace
