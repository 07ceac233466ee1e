// The bot behind --autoplay, run through the executable as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/store/Store.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using Result = RunResult;
Result run(const std::string& args, const TempDir& dir) { return runGame(args, dir.path()); }
nlohmann::json report(const Result& r) { return reportOf(r); }

void saveInts(const TempDir& dir, std::initializer_list<std::pair<std::string, int>> values) {
  auto store = eng::Store::open(dir.path() / "save.db");
  for (const auto& [key, value] : values) store->saveInt(key, value);
  store->commit();
}

// Two nights from `scene`: the first won, the second the next night (`level` is its number).
void expectWonThenNext(const TempDir& dir, const std::string& scene, int level,
                       const std::string& extra = "") {
  Result r =
      run("--headless --scene " + scene + " --seed 1 --autoplay --nights 2 --report json " + extra, dir);
  ASSERT_EQ(r.status, 0) << r.out;
  auto nights = report(r)["nights"];
  ASSERT_EQ(nights.size(), 2u) << r.out;
  EXPECT_EQ(nights[0]["outcome"], "won") << r.out;
  EXPECT_EQ(nights[1]["level"], level) << r.out;
}
}  // namespace

// The test night sends floaters without end: a player who aims keeps the child asleep, one who
// never fires loses within seconds.
TEST(Autoplay, AimingBotKillsAndHoldsTheNight) {
  TempDir dir;
  Result r = run("--headless --scene test_night --seed 1 --seconds 30 --autoplay --report json", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  auto nights = report(r)["nights"];
  ASSERT_EQ(nights.size(), 1u) << r.out;
  EXPECT_GT(nights[0]["kills"].get<int>(), 0) << r.out;
  EXPECT_NE(nights[0]["outcome"], "lost") << r.out;
}

// Helmets, spiders on threads and crawlers all at once: the bot still finds what a shot reaches
// and kills through them.
TEST(Autoplay, FightsThroughTheMonstersScene) {
  TempDir dir;
  Result r = run("--headless --scene test_monsters --seed 2 --seconds 20 --autoplay --report json", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  auto nights = report(r)["nights"];
  ASSERT_GE(nights.size(), 1u) << r.out;
  EXPECT_GT(nights[0]["kills"].get<int>(), 0) << r.out;
  EXPECT_GT(nights[0]["points"].get<int>(), 0) << r.out;
}

// Each special gun under the bot: it wins a week-one night with the toy that carries it (the
// kangaroo's boomerangs, the elephant's bombs, the owl's laser, the unicorn's magic gun).
TEST(Autoplay, WinsANightWithEachSpecialGun) {
  for (int toy : {1, 9, 10, 11}) {
    TempDir dir;
    saveInts(dir, {{"selectedHero", toy}, {"hero_" + std::to_string(toy), 1}});
    Result r = run("--headless --scene level_4 --seed 3 --autoplay --nights 1 --report json", dir);
    ASSERT_EQ(r.status, 0) << r.out;
    auto nights = report(r)["nights"];
    ASSERT_EQ(nights.size(), 1u) << "toy " << toy << ": " << r.out;
    EXPECT_EQ(nights[0]["outcome"], "won") << "toy " << toy << ": " << r.out;
    EXPECT_GT(nights[0]["kills"].get<int>(), 0) << "toy " << toy;
    EXPECT_GT(nights[0]["shots"].get<int>(), 0) << "toy " << toy;
  }
}

// Week four's spiders drop on their threads faster than a slow boomerang comes back to hand:
// with the kangaroo the bot keeps all three stars of their night, as it does with the bear.
TEST(Autoplay, KeepsEveryStarOfTheSpiderNightWithTheKangaroo) {
  for (int toy : {0, 1}) {
    TempDir dir;
    saveInts(dir, {{"selectedHero", toy}, {"hero_" + std::to_string(toy), 1}});
    Result r = run("--headless --scene level_22 --seed 1 --autoplay --nights 1 --report json", dir);
    ASSERT_EQ(r.status, 0) << r.out;
    auto nights = report(r)["nights"];
    ASSERT_EQ(nights.size(), 1u) << "toy " << toy << ": " << r.out;
    EXPECT_EQ(nights[0]["outcome"], "won") << "toy " << toy << ": " << r.out;
    EXPECT_EQ(nights[0]["stars"], 3) << "toy " << toy << ": " << r.out;
  }
}

// The final night with the starting bear, the weakest gun: its fight with the boss drags on for
// minutes, and the night's minions must still leave the child asleep at its end.
TEST(Autoplay, WinsTheFinalNightWithTheStartingBear) {
  TempDir dir;
  saveInts(dir, {{"selectedHero", 0}});
  Result r =
      run("--headless --scene level_50 --seed 1 --autoplay --autoplay-toy 0 --nights 1 --report json", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  auto nights = report(r)["nights"];
  ASSERT_EQ(nights.size(), 1u) << r.out;
  EXPECT_EQ(nights[0]["level"], 49) << r.out;
  EXPECT_EQ(nights[0]["outcome"], "won") << r.out;
}

// A clumsy bot reacts late and aims off: on the same endless night it needs more shots per
// kill and lets more through than the good one.
TEST(Autoplay, LowerSkillPlaysWorse) {
  TempDir dir;
  auto night = [&](const char* skill) {
    Result r =
        run(std::string("--headless --scene test_night --seed 1 --seconds 30 --autoplay --autoplay-skill ") +
                skill + " --report json",
            dir);
    EXPECT_EQ(r.status, 0) << r.out;
    auto nights = report(r)["nights"];
    EXPECT_EQ(nights.size(), 1u) << r.out;
    return nights.empty() ? nlohmann::json::object() : nights[0];
  };
  const auto good = night("1");
  const auto clumsy = night("0.1");
  ASSERT_TRUE(good.contains("shots") && clumsy.contains("shots"));
  const double goodRate = good["shots"].get<double>() / std::max(1, good["kills"].get<int>());
  const double clumsyRate = clumsy["shots"].get<double>() / std::max(1, clumsy["kills"].get<int>());
  EXPECT_GT(clumsyRate, goodRate) << good << " " << clumsy;
  EXPECT_GE(clumsy["hits"].get<int>(), good["hits"].get<int>()) << good << " " << clumsy;
}

// Idle presses start, then "try again" on the lost panel, and never fires; --nights ends the
// run after that many nights, well past the 600 frames a headless run otherwise stops at.
TEST(Autoplay, IdleRetriesWithoutKillingAndStopsAfterTheNights) {
  TempDir dir;
  Result r = run("--headless --scene test_night --seed 1 --autoplay idle --nights 2 --report json", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  auto j = report(r);
  ASSERT_EQ(j["nights"].size(), 2u) << r.out;
  for (auto& night : j["nights"]) {
    EXPECT_EQ(night["outcome"], "lost") << r.out;
    EXPECT_EQ(night["kills"], 0) << r.out;
  }
  EXPECT_GT(j["frames"].get<long>(), 600) << r.out;
}

// The week's last night ends only once its rewards are booked: --nights stops after its panel.
TEST(Autoplay, SevenNightsFromAFreshSaveKeepEveryRewardOfTheLast) {
  TempDir dir;
  Result r = run("--headless --autoplay --nights 7 --seed 1 --report json", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_EQ(report(r)["nights"].size(), 7u) << r.out;
  Result save = run("--print-save", dir);
  auto j = report(save);
  for (const char* medal : {"medals_0", "medals_16", "medals_26"})
    EXPECT_EQ(j[medal], 0) << medal << save.out;
  EXPECT_EQ(j["showCPSelection"], 7) << save.out;
}

// The rate box that comes over a won panel after many starts dims and covers it: the bot closes
// it and plays on (it once sat stuck under the box for the rest of the run).
TEST(Autoplay, ClosesTheRateBoxOverTheWonPanel) {
  TempDir dir;
  saveInts(dir, {{"engageCount", 12}});
  expectWonThenNext(dir, "level_1", 1);
  EXPECT_EQ(report(run("--print-save", dir))["engageCount"], 1)
      << "the box was shown, then the next night started";
}

// With a harder-shooting toy owned, the bot leaves the won panel through its toy-change control,
// selects that toy at home (not a special gun it plays worse, though that one is newer) and plays
// the next night with it.
TEST(Autoplay, FetchesTheHardestShootingToyFromHomeAfterAWin) {
  TempDir dir;
  saveInts(dir, {{"hero_3", 1}, {"hero_9", 1}});
  expectWonThenNext(dir, "level_4", 4);
  EXPECT_EQ(report(run("--print-save", dir))["selectedHero"], 3);
}

// A seeded run plays the same whatever is drawn: a screenshot (which makes the drawing backend's
// textures) leaves every night as it was. The weak bot loses the second night and retries it,
// so its memory of a night is put to the test on a reload of the same scene.
TEST(Autoplay, ASeededRunPlaysTheSameWithOrWithoutAScreenshot) {
  auto played = [](const std::string& extra) {
    TempDir dir;
    Result r =
        run("--headless --scene level_13 --seed 7 --autoplay --autoplay-skill weak --nights 3 --report json" +
                extra,
            dir);
    EXPECT_EQ(r.status, 0) << r.out;
    nlohmann::json j = report(r);
    // Timing, memory and textures are the machine's, not the game's.
    for (const char* key : {"wall_seconds", "frame_work_ms", "frame_work_p99_ms", "frame_work_worst_ms",
                            "frame_p99_ms", "peak_resident_mb", "peak_texture_mb", "memory"})
      j.erase(key);
    return j;
  };
  TempDir shots;
  const auto plain = played("");
  const auto drawn = played(" --screenshot '" + (shots.path() / "last.png").string() + "'");
  ASSERT_EQ(plain["nights"].size(), 3u) << plain;
  EXPECT_EQ(plain["nights"][1]["outcome"], "lost") << plain;
  EXPECT_EQ(plain, drawn);
}

// --autoplay-toy: the bot goes home after a win to buy the toy asked for and plays on with it,
// though it owns one that shoots harder; a toy still locked leaves the hardest-shooting one.
TEST(Autoplay, BuysAndKeepsTheToyAskedForWhenItCanBeHad) {
  const struct {
    int toy, state, coins, selected;
  } cases[] = {
      {1, 0, 1000, 1},    // the kangaroo, for sale at 720 coins
      {11, -1, 1000, 3},  // the unicorn, locked
      {1, 0, 300, 3},     // the kangaroo, far more than a night earns short of its 720
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("toy " + std::to_string(c.toy) + " state " + std::to_string(c.state) + " coins " +
                 std::to_string(c.coins));
    TempDir dir;
    saveInts(dir, {{"hero_3", 1}, {"hero_" + std::to_string(c.toy), c.state}, {"coinCount", c.coins}});
    expectWonThenNext(dir, "level_4", 4, "--autoplay-toy " + std::to_string(c.toy));
    auto save = report(run("--print-save", dir));
    EXPECT_EQ(save["selectedHero"], c.selected) << save;
    if (c.selected == c.toy) {
      EXPECT_EQ(save["hero_" + std::to_string(c.toy)], 1) << save;
    }
  }
}

// A toy whose tile lies off the toys page, to the right: the bot scrolls the page until the tile is
// in view, buys the toy and takes it (a tap on the scroll bar's handle only grabs it; the bot once
// tapped there for ever and never left home).
TEST(Autoplay, ScrollsTheToysPageToAToyOffItAndBuysIt) {
  for (int toy : {4, 8}) {
    SCOPED_TRACE("toy " + std::to_string(toy));
    TempDir dir;
    saveInts(dir, {{"hero_2", 1},
                   {"hero_3", 1},
                   {"selectedHero", 3},
                   {"hero_" + std::to_string(toy), 0},
                   {"coinCount", 99999}});
    Result r = run(
        "--headless --scene 03_home_2 --seed 1 --seconds 8 --autoplay --autoplay-toy " + std::to_string(toy),
        dir);
    ASSERT_EQ(r.status, 0) << r.out;
    auto save = report(run("--print-save", dir));
    EXPECT_EQ(save["hero_" + std::to_string(toy)], 1) << save;
    EXPECT_EQ(save["selectedHero"], toy) << save;
  }
}

// From the title the bot presses play on the title and home screens and leaves them.
TEST(Autoplay, LeavesTheTitleAndHomeScreens) {
  TempDir dir;
  Result r = run("--headless --seed 1 --seconds 4 --autoplay idle --report json", dir);
  ASSERT_EQ(r.status, 0) << r.out;
  std::string scene = report(r)["scene"];
  EXPECT_NE(scene, "01_home") << r.out;
  EXPECT_NE(scene, "03_home_2") << r.out;
}

TEST(Autoplay, BadFlagsAreOneLineErrors) {
  TempDir dir;
  for (const char* args :
       {"--autoplay fight", "--autoplay=", "--nights 0", "--nights many", "--headless --nights",
        "--autoplay --autoplay-skill 0", "--autoplay --autoplay-skill 1.5",
        "--autoplay --autoplay-skill half", "--autoplay idle --autoplay-skill 0.5", "--autoplay-skill 0.5",
        "--autoplay --autoplay-toy 12", "--autoplay --autoplay-toy bear", "--autoplay-toy 3"}) {
    Result r = run(args, dir);
    EXPECT_EQ(r.status, 2) << args << ": " << r.out;
    EXPECT_NE(r.out.find(std::string(args).find("nights") != std::string::npos ? "--nights" : "--autoplay"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
  // The mode word is optional: a flag may follow directly.
  EXPECT_EQ(run("--autoplay --headless --scene test_night --frames 2", dir).status, 0);
  EXPECT_EQ(run("--autoplay --autoplay-skill 0.25 --headless --scene test_night --frames 2", dir).status, 0);
}
