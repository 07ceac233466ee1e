// A game killed with SIGKILL at random moments of a campaign never loses committed progress: the
// store opens cleanly after every kill, and the level reached, the coins and the stars never go
// back. Each run continues the campaign where the killed one stopped.
#include <optional>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Child.h"
#include "engine/store/Store.h"
#include "support/TempDir.h"

namespace {

struct Progress {
  int level = 0;
  int coins = 0;
  int stars = 0;  // over every night
};

Progress read(const std::filesystem::path& dir, std::vector<std::string>& warnings) {
  auto store =
      eng::Store::openReadOnly(dir / "save.db", [&](const std::string& w) { warnings.push_back(w); });
  Progress p;
  p.level = store->loadInt("currentLevel");
  p.coins = store->loadInt("coinCount");
  for (int n = 0; n < 50; ++n) p.stars += std::max(0, store->loadInt("level_" + std::to_string(n)));
  return p;
}

}  // namespace

// Each kill waits for progress the run itself made, so the test holds however busy the machine
// is: every other run dies only after it has won a night (seen in the save) and a random number
// of further looks, the others a random number of looks after the save exists, maybe mid-commit.
TEST(CrashSafety, SigkillAtRandomMomentsNeverLosesCommittedProgress) {
  // Progress only grows within the first week: the bot wins every night of it, and a lost night
  // later on may rightly send the campaign back to its checkpoint. A campaign that reaches the
  // week's end starts again in a fresh folder.
  constexpr int kLastNightThatOnlyGrows = 5;
  constexpr int kRuns = 8;
  std::optional<TempDir> tmpHolder(std::in_place);
  std::mt19937 random(20);  // fixed: a failure can be replayed
  std::uniform_int_distribution<int> extraAsk(0, 40);
  Progress last;
  int nightsWon = 0;
  for (int run = 0; run < kRuns; ++run) {
    if (last.level >= kLastNightThatOnlyGrows) {
      tmpHolder.emplace();
      last = Progress{};
    }
    TempDir& tmp = *tmpHolder;
    const bool afterAWin = run % 2 == 0;
    const int extraAsks = extraAsk(random) * (afterAWin ? 1 : 4);
    const auto save = tmp.path() / "save.db";
    const int startLevel = last.level;
    // Asked every 10 ms or so: the save is looked at every fifth time, and once the moment is
    // reached the kill waits `extra` more asks.
    bool reached = false;
    int asks = 0, extra = 0;
    ChildOptions o;
    o.signal = SIGKILL;
    o.signalWhen = [&] {
      ++asks;
      if (!reached && asks % 5 == 0) {
        std::error_code ec;
        if (std::filesystem::exists(save, ec)) {
          if (!afterAWin) {
            reached = true;
          } else {
            // A look mid-commit may see an older state, or none yet while the store is made.
            std::vector<std::string> ignored;
            try {
              if (read(tmp.path(), ignored).level > startLevel) reached = true;
            } catch (const std::exception&) {
            }
          }
        }
      }
      return reached && extra++ >= extraAsks;
    };
    ChildRun r = runChild({"--headless", "--autoplay", "--autoplay-toy", "0", "--seed", std::to_string(run),
                           "--save-dir", tmp.path().string()},
                          o);
    SCOPED_TRACE("run " + std::to_string(run) + (afterAWin ? " killed after a won night" : " killed") +
                 " and " + std::to_string(extraAsks) + " more looks");
    ASSERT_TRUE(reached) << "the run never reached the moment to kill it: " << r.status << "\n" << r.out;
    ASSERT_TRUE(r.status == -SIGKILL) << "the run ended by itself: " << r.status << "\n" << r.out;

    std::vector<std::string> warnings;
    Progress now = read(tmp.path(), warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // Coins can be spent, but the bot keeps the first toy and buys nothing: they only grow.
    EXPECT_GE(now.level, last.level);
    EXPECT_GE(now.coins, last.coins);
    EXPECT_GE(now.stars, last.stars);
    if (afterAWin) {
      EXPECT_GT(now.level, startLevel) << "the won night seen before the kill is kept";
    }
    nightsWon += std::max(0, now.level - last.level);
    last = now;
  }
  EXPECT_GE(nightsWon, kRuns / 2) << "the campaign got somewhere";
  TempDir& tmp = *tmpHolder;

  // After all of that the game itself opens the store without complaint and passes its check.
  ChildRun check =
      runChild({"--headless", "--scene", "01_home", "--frames", "3", "--save-dir", tmp.path().string()});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out.find("not a valid store"), std::string::npos) << check.out;
}
