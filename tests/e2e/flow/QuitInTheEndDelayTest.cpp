// A player who closes the game between a lost night's outcome and its panel keeps the loss: the
// executable run as a player runs it, the night lost by a bot that never fires.
#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

nlohmann::json savedState(const std::filesystem::path& saveDir) {
  RunResult r = runGame("--print-save", saveDir);
  EXPECT_EQ(r.status, 0) << r.out;
  return nlohmann::json::parse(r.out.substr(r.out.find('{')));
}

TEST(QuitInTheEndDelay, ALossIsKeptWhenTheGameClosesBeforeItsPanel) {
  TempDir tmp;
  const std::string night = "--headless --scene level_3 --autoplay idle --seed 3 --report json ";
  // Once through to the lost panel: when it shows, in simulated seconds.
  RunResult whole = runGame(night + "--nights 1", tmp.path() / "whole");
  ASSERT_EQ(whole.status, 0) << whole.out;
  const nlohmann::json full = reportOf(whole);
  ASSERT_EQ(full["nights"][0]["outcome"], "lost") << whole.out;
  const double panelAt = full["simulated_seconds"].get<double>();

  // Again, closed 1.5 s before the panel (it comes at least three seconds after the loss).
  RunResult cut = runGame(night + "--seconds " + std::to_string(panelAt - 1.5), tmp.path() / "cut");
  ASSERT_EQ(cut.status, 0) << cut.out;
  ASSERT_EQ(reportOf(cut)["nights"][0]["outcome"], "lost") << "closed after the loss";
  const nlohmann::json save = savedState(tmp.path() / "cut");
  EXPECT_EQ(save["moral"], 3) << "the lost night's motivation segment is gone";
}

}  // namespace
