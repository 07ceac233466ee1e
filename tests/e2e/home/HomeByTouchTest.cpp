// The home screen used by touches alone, through the executable: the bot's errands and a
// scripted progress reset.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/store/Store.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

// Parsing starts at the first brace, so anything printed before the JSON is skipped. With no brace
// at all, substr throws and the test fails there.
nlohmann::json save(const TempDir& dir) {
  RunResult r = runGame("--print-save", dir.path());
  EXPECT_EQ(r.status, 0) << r.out;
  return nlohmann::json::parse(r.out.substr(r.out.find('{')));
}

// A fresh game's keys first (a short run makes them), then the given progress on top.
void prepare(const TempDir& dir, const std::vector<std::pair<const char*, int>>& values) {
  // ASSERT_EQ returns from the enclosing function, which therefore has to be void; the values are
  // written only when the first run succeeded.
  ASSERT_EQ(runGame("--headless --frames 3", dir.path()).status, 0);
  // The store handle ends with this function, so the test's own runs start on save.db after it has
  // been let go.
  auto store = eng::Store::open(dir.path() / "save.db", [](const std::string&) {});
  for (auto [key, v] : values) store->saveInt(key, v);
}

TEST(HomeByTouch, TheBotBuysTheToyItCanAffordPlaysWithItAndOpensItsMedal) {
  TempDir dir;
  prepare(dir, {{"coinCount", 1561},
                {"hero_1", 0},
                {"hero_2", 0},
                {"hero_4", 0},
                {"currentLevel", 3},
                {"level_0", 3},
                {"level_1", 3},
                {"level_2", 3}});
  RunResult r = runGame("--headless --autoplay --nights 1 --seed 1 --report json", dir.path());
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json s = save(dir);
  EXPECT_EQ(s["hero_2"], 1);
  EXPECT_EQ(s["hero_1"], 0) << "the kangaroo's boomerangs are not what the bot buys";
  EXPECT_EQ(s["hero_4"], 0) << "4200 z-coins: out of reach";
  EXPECT_EQ(s["selectedHero"], 2);
  const auto night = reportOf(r)["nights"][0];
  EXPECT_EQ(night["outcome"], "won");
  // Winnings come on top of what the purchase left: 1561 - 1561 + points. A toy one coin cheaper
  // would leave points + 1 and fail here.
  EXPECT_EQ(s["coinCount"], night["points"]) << "the purchase took all 1561";
  EXPECT_EQ(s["medals_41"], 0) << "the first win with toy 2";

  // The second run goes on from the first one's save, where the medal stands at 0; opening it
  // turns it to 1 and clears the badge.
  ASSERT_EQ(runGame("--headless --autoplay --nights 1 --seed 1", dir.path()).status, 0);
  s = save(dir);
  EXPECT_EQ(s["medals_41"], 1) << "opened on the medal page";
  EXPECT_EQ(s["home_newBadge"], false);
}

// Taps at 1280 x 720: the settings gear, the reset, then yes.
TEST(HomeByTouch, ResettingFromTheSettingsLeavesAFreshGame) {
  TempDir dir;
  // Each value set here differs from the one expected after the reset (999 against 0 coins, 1
  // against -1 for hero_3), so a tap that misses cannot pass unnoticed.
  prepare(dir,
          {{"coinCount", 999}, {"currentLevel", 9}, {"selectedHero", 3}, {"hero_3", 1}, {"medals_5", 1}});
  // The last tap comes at 2.2 s of a 3 s run, which leaves 0.8 s for the reset to reach the save.
  std::ofstream(dir.path() / "taps.txt") << "1.0 tap 1217 55\n1.6 tap 953 393\n2.2 tap 493 383\n";
  RunResult r =
      runGame("--headless --scene 03_home_2 --seconds 3 --input '" + (dir.path() / "taps.txt").string() + "'",
              dir.path());
  ASSERT_EQ(r.status, 0) << r.out;
  nlohmann::json s = save(dir);
  EXPECT_EQ(s["coinCount"], 0);
  EXPECT_EQ(s["currentLevel"], 0);
  EXPECT_EQ(s["selectedHero"], 0);
  EXPECT_EQ(s["hero_0"], 1);
  EXPECT_EQ(s["hero_3"], -1);
  EXPECT_EQ(s["medals_5"], -1);
  EXPECT_EQ(s["moral"], 4);
}

}  // namespace
