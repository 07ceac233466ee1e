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
  auto store = eng::Store::openReadOnly(dir / "save.db", [&](const std::string& w) { warnings.push_back(w); });
  Progress p;
  p.level = store->loadInt("currentLevel");
  p.coins = store->loadInt("coinCount");
  for (int n = 0; n < 50; ++n) p.stars += std::max(0, store->loadInt("level_" + std::to_string(n)));
  return p;
}

}  // namespace

TEST(CrashSafety, SigkillAtRandomMomentsNeverLosesCommittedProgress) {
  // Progress only grows within the first week: the bot wins every night of it, and a lost night
  // later on may rightly send the campaign back to its checkpoint. A campaign that reaches the
  // week's end starts again in a fresh folder.
  constexpr int kLastNightThatOnlyGrows = 5;
  std::optional<TempDir> tmpHolder(std::in_place);
  std::mt19937 random(20);  // fixed: a failure can be replayed
  std::uniform_real_distribution<double> moment(0.2, 3.5);
  Progress last;
  int kills = 0;
  // At least eight kills, and more (on a slow or busy machine) until two nights are won.
  int nightsWon = 0;
  for (int run = 0; run < 30 && (run < 8 || nightsWon < 2); ++run) {
    if (last.level >= kLastNightThatOnlyGrows) {
      tmpHolder.emplace();
      last = Progress{};
    }
    TempDir& tmp = *tmpHolder;
    ChildOptions o;
    o.signal = SIGKILL;
    o.signalAfterSeconds = moment(random);
    ChildRun r = runChild({"--headless", "--autoplay", "--seed", std::to_string(run), "--save-dir", tmp.path().string()}, o);
    SCOPED_TRACE("run " + std::to_string(run) + " killed after " + std::to_string(o.signalAfterSeconds) + " s");
    ASSERT_TRUE(r.status == -SIGKILL) << "the run ended by itself: " << r.status << "\n" << r.out;
    ++kills;

    std::vector<std::string> warnings;
    Progress now = read(tmp.path(), warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // Coins can be spent, but the bot buys nothing: they only grow.
    EXPECT_GE(now.level, last.level);
    EXPECT_GE(now.coins, last.coins);
    EXPECT_GE(now.stars, last.stars);
    nightsWon += std::max(0, now.level - last.level);
    last = now;
  }
  EXPECT_GE(kills, 8);
  EXPECT_GE(nightsWon, 2) << "the campaign got somewhere";
  TempDir& tmp = *tmpHolder;

  // After all of that the game itself opens the store without complaint and passes its check.
  ChildRun check = runChild({"--headless", "--scene", "01_home", "--frames", "3", "--save-dir", tmp.path().string()});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out.find("not a valid store"), std::string::npos) << check.out;
}
