/*
 * These tests end runs in the fixture's level scene and check what the run's bookkeeping leaves in
 * the store: stars, high score, kills, coins, story pages, medals and unlocks. A test usually
 * writes the saved state, calls load() to build a new scene from it, sets the run's figures on the
 * new controller and stats, and then calls finish(). The figures have to be set after load(),
 * because each load replaces those components. Reward dialogs hold the run open until accepted, so
 * tests that expect them step through the dialogs before looking for the end panel. The store
 * lives as long as one test, so consecutive runs inside a test build on each other.
 */
#include <set>

#include "LevelFixture.h"

using Ctl = scr_sceneManager;

namespace {
// One row of the star and high score test: the stored values before the run, the run's result, and
// the values expected in the store afterwards.
struct Outcome {
  int starsBefore;
  bool win;
  float left;  // remaining sleep, with thresholds 1 and 2
  int starsAfter;
  int highBefore;
  float points;
  int highAfter;
};
}  // namespace

// SaveUpdate books one run; these drive it through the controller as the game does.
class Accounting : public LevelTest {
 protected:
  // Sets the outcome flag and then runs 66 frames (1.1 s at 60 a second), so the controller has
  // time to book the run. It accepts no dialog: if rewards are due, the first one is still waiting
  // when this returns.
  void finish(bool win) {
    // Both arms of the conditional must have the same type. declareWon() returns void, so the
    // assignment is cast to void as well.
    win ? declareWon() : void(Ctl::lost = true);
    seconds(1.1);
  }
  // Medal numbers of the dialogs shown one after the other, accepting each.
  std::vector<int> acceptAll() {
    // The order of this list is the order in which the dialogs came up, which the tests compare as
    // a whole.
    std::vector<int> medals;
    // The limit of 60 rounds ends the loop if the reward check never finishes, so the caller's
    // comparison fails instead of the test hanging.
    for (int guard = 0; guard < 60; ++guard) {
      frames(1);
      // canContinue is false while a dialog waits. When it is true, either all rewards are
      // through, or the check is still running and needs another frame.
      if (Ctl::canContinue) {
        if (controller->rewardCheckDone) break;
        continue;
      }
      frames(1);  // the controller shows the waiting dialog on the next frame
      EXPECT_TRUE(shown("Canvas/Reward"));
      EXPECT_TRUE(shown("Canvas/popUpBg"));
      EXPECT_FALSE(shown("Canvas/Won"));
      // The dialog's medal is worked out from the store: a granted medal loads as 0, and it keeps
      // that value after being accepted, so seen_ is needed to leave out the earlier ones. There
      // is no break, so the highest unseen number wins. If nothing matches, -1 goes into the list
      // and shows up in the caller's comparison.
      int m = -1;
      for (int i = 0; i < keys::kMedalCount; ++i)
        if (saved().loadInt(keys::medals(i)) == 0 && !seen_.count(i)) m = i;
      seen_.insert(m);
      medals.push_back(m);
      // Accepting hides the panel at once, which the next line checks without running a frame. The
      // next reward can then come up in a later round.
      reward->Accepted();
      EXPECT_FALSE(shown("Canvas/Reward"));
    }
    return medals;
  }
  // Medals already listed by acceptAll(). It carries over between calls, so a test that plays a
  // second run clears it first.
  std::set<int> seen_;
};

// With star thresholds 1 and 2, the first row's 0.5 is under both, so the 3 stars already stored
// stay, while the second row's 3 is over both and raises 1 star to 3. Points follow the same rule
// after rounding: 49.6 becomes 50 and replaces 10. In the last row the lost run's 20 points stay
// below the stored 30.
TEST_F(Accounting, StarsAndHighScoreOnlyRiseOnAWinAndALossMarksTheNight) {
  const Outcome cases[] = {
      {3, true, 0.5f, 3, 100, 50, 100},  // fewer stars and points keep the best
      {1, true, 3, 3, 10, 49.6f, 50},    // more are stored, points rounded
      {3, false, 0, -1, 10, 20, 20},     // any loss marks -1, high score still rises
      {0, false, 0, -1, 30, 20, 30},
  };
  for (const auto& c : cases) {
    // Written again for each row because a loss takes one moral: 4 becomes 3, and the next row
    // would otherwise start from there.
    saved().saveInt(keys::moral, 4);
    saved().saveInt(keys::level(levelNumber), c.starsBefore);
    saved().saveInt(keys::highScore(levelNumber), c.highBefore);
    load();
    // Has to follow load(), which points stats at the new scene's component.
    stats->remainingHealth = c.left;
    stats->pointsCollected = c.points;
    finish(c.win);
    EXPECT_EQ(saved().loadInt(keys::level(levelNumber)), c.starsAfter) << c.starsBefore << c.win;
    EXPECT_EQ(saved().loadInt(keys::highScore(levelNumber)), c.highAfter) << c.starsBefore << c.win;
    EXPECT_EQ(saved().loadInt(keys::moral), c.win ? 4 : 3);
  }
}

// Stored 40 kills plus the run's 7 make 47. Coins grow by the points, with the half rounded up:
// 1000 + 250.5 is stored as 1251.
TEST_F(Accounting, KillsAndCoinsAreAddedAndTheNextNightOffered) {
  saved().saveInt(keys::kills, 40);
  saved().saveInt(keys::coinCount, 1000);
  load();
  controller->kills = 7;
  stats->pointsCollected = 250.5f;
  finish(true);
  EXPECT_EQ(saved().loadInt(keys::kills), 47);
  EXPECT_EQ(saved().loadInt(keys::coinCount), 1251);
  EXPECT_EQ(saved().loadInt(keys::currentLevel), levelNumber + 1);
  // Counted once however long the panels stay.
  seconds(3);
  EXPECT_EQ(saved().loadInt(keys::kills), 47);
}

// Nights count from 0, so a week ends where level + 1 divides by 7: level 6 opens page 1 and level
// 13 page 2. Level 20 would open page 3, but the stored 5 is higher and stays. The last night, 49,
// opens page 8 although it ends no full week, and level 12 opens nothing.
TEST_F(Accounting, StoryPagesOpenOnWeekEndsAndNeverClose) {
  const struct {
    int level, before, after;
  } cases[] = {{6, 0, 1}, {13, 1, 2}, {20, 5, 5}, {49, 7, 8}, {12, 0, 0}};
  for (const auto& c : cases) {
    levelNumber = c.level;
    saved().saveInt(keys::bookUnlocked, c.before);
    load();
    finish(true);
    EXPECT_EQ(saved().loadInt(keys::bookUnlocked), c.after) << c.level;
  }
}

TEST_F(Accounting, LastNightKeepsCurrentLevelAndGrantsAllStarsOnce) {
  levelNumber = 49;
  load();  // first values
  // Every night, the last included, already has its three stars, so the all-star medal is due
  // together with the one for finishing the game.
  for (int n = 0; n < 50; ++n) saved().saveInt(keys::level(n), 3);
  // Marks toy 0's own medal as granted, which keeps medal 39 out of the expected list.
  saved().saveInt(keys::heroBadge(0), 1);
  saved().saveBool(keys::fe_bigBoss, true);
  load();
  stats->remainingHealth = 3;
  finish(true);
  EXPECT_EQ(saved().loadInt(keys::currentLevel), 49);
  EXPECT_EQ(acceptAll(), (std::vector<int>{33, 51}));
  EXPECT_EQ(saved().loadInt(keys::allStar), 1);
  EXPECT_EQ(saved().loadInt(keys::completegame), 1);
  // The accepted medals still load as 0. With the set cleared, a dialog that wrongly came again
  // would be listed under its medal number, not as -1.
  seen_.clear();
  load();
  stats->remainingHealth = 3;
  finish(true);
  EXPECT_TRUE(acceptAll().empty());
}

// Five rewards fall due at once. Medal 8 comes from 45 + 10 = 55 kills, which is more than 50.
// Medal 26 needs three stars on all seven nights: six are stored beforehand and this run earns the
// seventh. Medal 39 is the first win with toy 0.
TEST_F(Accounting, FirstWinOfTheFirstWeekEndShowsItsRewardsOneAtATime) {
  levelNumber = 6;
  load();
  for (int n = 0; n < 6; ++n) saved().saveInt(keys::level(n), 3);
  saved().saveInt(keys::kills, 45);
  load();
  controller->kills = 10;
  stats->remainingHealth = 3;
  finish(true);
  // The first dialog is already waiting at this point, before any has been accepted.
  EXPECT_FALSE(Ctl::canContinue);
  EXPECT_EQ(acceptAll(), (std::vector<int>{0, 8, 16, 26, 39}));
  EXPECT_TRUE(saved().loadBool(keys::pu_slomo));
  EXPECT_TRUE(saved().loadBool(keys::home_newPowerUp));
  EXPECT_TRUE(saved().loadBool(keys::home_newBadge));
  EXPECT_EQ(saved().loadInt(keys::goodnight(0)), 1);
  EXPECT_EQ(saved().loadInt(keys::heroBadge(0)), 1);
  EXPECT_TRUE(saved().loadBool(keys::powerUpUi));  // currentLevel is now 7
  // The end panel comes some time after the last dialog is accepted, so the test runs on before
  // looking for it.
  seconds(1.1);
  EXPECT_TRUE(shown("Canvas/Won"));
  // The dialog's text is the reward's own, not overwritten by the label component.
  EXPECT_EQ(obj("Canvas/Reward/object name")->getComponent<eng::Text>()->text,
            Translations::Writing("heroBadge0", "en"));
}

// A night counts as ended (for --nights and the run report) once its end panel shows, after
// every reward dialog; its length stops at the outcome. The panels then write nothing more.
TEST_F(Accounting, TheNightIsReportedWhenItsPanelShowsWithItsOwnLength) {
  levelNumber = 6;
  for (int n = 0; n < 6; ++n) saved().saveInt(keys::level(n), 3);
  load();
  // These two seconds are the played time that the report should give. The 1.1 s in finish() and
  // the wait at the dialogs must not be added to it.
  seconds(2);
  finish(true);
  seconds(3);  // the first dialog waits as long as the player likes
  EXPECT_FALSE(eng::RunReport::lists().count("nights"));
  acceptAll();
  seconds(1.1);
  ASSERT_TRUE(shown("Canvas/Won"));
  const auto& nights = eng::RunReport::lists().at("nights");
  ASSERT_EQ(nights.size(), 1u);
  // A report row is a list of name and value pairs read by position: entry 1 holds the outcome and
  // entry 5 the length in seconds.
  EXPECT_EQ(std::get<std::string>(nights[0][1].second), "won");
  EXPECT_NEAR(std::get<float>(nights[0][5].second), 2, 0.05);
  // An accepted medal still loads as 0; acceptAll() depends on this.
  EXPECT_EQ(saved().loadInt(keys::medals(26)), 0);

  // Committing first empties the pending changes, so anything pending a second later must have
  // been written while the panel was showing.
  store->commit();
  seconds(1);
  EXPECT_FALSE(store->hasPendingChanges());
}

// 40 stored kills plus 210 make 250, which passes 50 and 200 in a single run but not 800. That
// gives medals 8 and 9 in two dialogs and leaves kill(2) at 0.
TEST_F(Accounting, KillMedalsComeOnePerDialogEvenOnALostRun) {
  saved().saveInt(keys::kills, 40);
  saved().saveInt(keys::moral, 4);
  load();
  controller->kills = 210;
  finish(false);
  EXPECT_EQ(acceptAll(), (std::vector<int>{8, 9}));
  EXPECT_EQ(saved().loadInt(keys::kill(1)), 1);
  EXPECT_EQ(saved().loadInt(keys::kill(2)), 0);
  seconds(1.1);
  EXPECT_TRUE(shown("Canvas/Lost"));
}

// Winning night 9 offers the second toy group: only its first toy, hero(3), is marked 1, while 4
// and 5 stay 0. The other dialog is the played toy's own medal, numbered 39 + 5 = 44.
TEST_F(Accounting, ToyGroupsAndTheToysOwnMedal) {
  levelNumber = 9;
  load();
  saved().saveInt(keys::selectedHero, 5);
  load();
  finish(true);
  EXPECT_EQ(acceptAll(), (std::vector<int>{5, 44}));
  EXPECT_EQ(saved().loadInt(keys::hero(3)), 1);
  EXPECT_EQ(saved().loadInt(keys::hero(4)), 0);
  EXPECT_EQ(saved().loadInt(keys::hero(5)), 0);
  EXPECT_TRUE(saved().loadBool(keys::home_newToy));
  seen_.clear();
  load();
  finish(true);
  EXPECT_TRUE(acceptAll().empty());  // group already offered, toy 5 already has its medal
}

namespace {
using Ints = std::vector<std::pair<std::string, int>>;
using Bools = std::vector<std::pair<std::string, bool>>;
// One night's reward pass: the night and what makes its rewards due, then the dialogs in
// order (medal number, text key) and what the grants store.
struct RewardNight {
  const char* what;
  int level;
  bool win;
  // Runs on the store after it has been reset and before the scene is loaded, so it can override
  // the defaults.
  std::function<void(eng::Store&)> before;
  // A null text key stands for a toy medal, whose key is built from the medal number.
  std::vector<std::pair<int, const char*>> dialogs;
  Ints ints;
  Bools bools;
  int nightKills = 0;  // the run's own, added to the stored ones
};

// The last night is included. Callers pass the night before the one being played, since that
// night's stars must come from the run itself.
void starsUpTo(eng::Store& s, int lastBefore) {
  for (int n = 0; n <= lastBefore; ++n) s.saveInt(keys::level(n), 3);
}
}  // namespace

// Each row plays one night on a freshly reset store and compares the dialogs, their order, their
// English texts and the stored keys. A 0 or an empty dialog list in a row matters as much as a
// grant: one night of week 1 with two stars, for instance, must hold back medal 26 and leave
// goodnight(0) at 0.
TEST_F(Accounting, EveryRewardRowGrantsItsMedalTextAndKeys) {
  auto none = [](eng::Store&) {};
  std::vector<RewardNight> nights = {
      {"first night, after a retry",
       0,
       true,
       [](eng::Store& s) { s.saveInt(keys::firstRetry, 1); },
       {{3, "rew_f_retry"}, {13, "fe_floater"}},
       {{keys::firstRetry, 2}},
       {{keys::fe_floater, true}}},
      {"first night", 0, true, none, {{13, "fe_floater"}}, {{keys::firstRetry, 0}}, {}},
      {"new toys 1",
       2,
       true,
       none,
       {{4, "new_hero"}, {14, "fe_d_floater"}},
       {{keys::hero(1), 0}, {keys::hero(2), 0}},
       {{keys::home_newToy, true}, {keys::fe_d_floater, true}}},
      {"badge 0", 3, true, none, {{34, "levLoc0"}}, {{keys::levBadge(0), 1}}, {}},
      {"week 1 end",
       6,
       true,
       [](eng::Store& s) { starsUpTo(s, 5); },
       {{0, "pu_powerUp_unlock"}, {16, "fe_crawler"}, {26, "gn0"}},
       {{keys::goodnight(0), 1}},
       {{keys::pu_slomo, true}, {keys::home_newPowerUp, true}, {keys::fe_crawler, true}}},
      {"week 1 end, a star short",
       6,
       true,
       [](eng::Store& s) { starsUpTo(s, 5), s.saveInt(keys::level(2), 2); },
       {{0, "pu_powerUp_unlock"}, {16, "fe_crawler"}},
       {{keys::goodnight(0), 0}},
       {}},
      {"new toys 2",
       9,
       true,
       none,
       {{5, "new_hero"}},
       {{keys::hero(3), 1}, {keys::hero(4), 0}, {keys::hero(5), 0}},
       {{keys::home_newToy, true}}},
      {"badge 1", 10, true, none, {{35, "levLoc1"}}, {{keys::levBadge(1), 1}}, {}},
      {"week 2 end",
       13,
       true,
       [](eng::Store& s) { starsUpTo(s, 12); },
       {{15, "fe_freezer"}, {27, "gn1"}},
       {{keys::goodnight(1), 1}},
       {{keys::fe_freezer, true}}},
      {"week 3 end",
       20,
       true,
       [](eng::Store& s) { starsUpTo(s, 19); },
       {{1, "dreamBurst_unlock"}, {17, "fe_spiders"}, {28, "gn2"}},
       {{keys::goodnight(2), 1}},
       {{keys::pu_burst, true}, {keys::fe_spiders, true}}},
      {"new toys 3",
       23,
       true,
       none,
       {{6, "new_hero"}},
       {{keys::hero(6), 1}, {keys::hero(7), 0}, {keys::hero(8), 0}},
       {}},
      {"badge 2", 24, true, none, {{36, "levLoc2"}}, {{keys::levBadge(2), 1}}, {}},
      {"week 4 end",
       27,
       true,
       [](eng::Store& s) { starsUpTo(s, 26); },
       {{18, "fe_planes"}, {29, "gn3"}},
       {{keys::goodnight(3), 1}},
       {{keys::fe_planes, true}}},
      {"shielded floater", 30, true, none, {{19, "fe_s_floater"}}, {}, {{keys::fe_s_floater, true}}},
      {"shielded dancer", 32, true, none, {{22, "fe_s_d_floater"}}, {}, {{keys::fe_s_d_floater, true}}},
      {"week 5 end",
       34,
       true,
       [](eng::Store& s) { starsUpTo(s, 33); },
       {{2, "extraZ_unlock"}, {20, "fe_bag"}, {30, "gn4"}},
       {{keys::goodnight(4), 1}},
       {{keys::pu_extraZ, true}, {keys::fe_bag, true}}},
      {"new toys 4",
       37,
       true,
       none,
       {{7, "new_hero"}, {24, "fe_s_spider"}},
       {{keys::hero(9), 1}, {keys::hero(10), 0}, {keys::hero(11), 0}},
       {{keys::fe_s_spider, true}}},
      {"badge 3", 38, true, none, {{37, "levLoc3"}}, {{keys::levBadge(3), 1}}, {}},
      {"week 6 end",
       41,
       true,
       [](eng::Store& s) { starsUpTo(s, 40); },
       {{23, "fe_bombers"}, {31, "gn5"}},
       {{keys::goodnight(5), 1}},
       {{keys::fe_bombers, true}}},
      {"shielded crawler", 44, true, none, {{21, "fe_s_crawler"}}, {}, {{keys::fe_s_crawler, true}}},
      {"badge 4", 45, true, none, {{38, "levLoc4"}}, {{keys::levBadge(4), 1}}, {}},
      {"week 7 end",
       48,
       true,
       [](eng::Store& s) { starsUpTo(s, 47); },
       {{25, "fe_bigBoss"}, {32, "gn6"}},
       {{keys::goodnight(6), 1}},
       {{keys::fe_bigBoss, true}}},
      {"the last night, every star",
       49,
       true,
       [](eng::Store& s) { starsUpTo(s, 48); },
       {{33, "gameComplete"}, {51, "secretAllStar"}},
       {{keys::completegame, 1}, {keys::allStar, 1}},
       {}},
      {"the last night again", 49, true, [](eng::Store& s) { s.saveInt(keys::completegame, 1); }, {}, {}, {}},
  };
  // Kill medals come won or lost, one per threshold passed (more than 50, 200, 800, 3000,
  // 10000 in all): at each threshold only the ones below, one more kill and this one too.
  const int thresholds[] = {50, 200, 800, 3000, 10000};
  const char* killTexts[] = {"b_lev1", "b_lev2", "b_lev3", "b_lev4", "b_lev5"};
  // For the second threshold, 200, the lost run starts with 180 stored kills and adds 20. Exactly
  // 200 is not more than 200, so only medal 8 comes and kill(1) stays 0. The won run starts with
  // 181, ends at 201 and gets medals 8 and 9, with kill(2) still 0.
  for (int t = 0; t < 5; ++t)
    for (int extra : {0, 1}) {
      // The lambda runs long after these loops have ended, so it keeps the computed total by
      // value.
      RewardNight n{extra ? "one kill past a threshold, won" : "kills at a threshold, lost", 4, extra == 1,
                    [total = thresholds[t] + extra - 20](eng::Store& s) { s.saveInt(keys::kills, total); }};
      n.nightKills = 20;
      for (int m = 0; m < t + extra; ++m) {
        n.dialogs.push_back({8 + m, killTexts[m]});
        n.ints.push_back({keys::kill(m), 1});
      }
      // The next medal up must not be granted. Past the last threshold t + extra is 5 and there is
      // no next one to check.
      if (t + extra < 5) n.ints.push_back({keys::kill(t + extra), 0});
      nights.push_back(n);
    }
  // Selects each toy in turn and takes back its badge, which the reset below marks as granted for
  // all toys. Toy 5, for example, expects medal 44 with the text heroBadge5.
  for (int k = 0; k < keys::kHeroCount; ++k) {
    nights.push_back({"a first win with a toy",
                      4,
                      true,
                      [k](eng::Store& s) {
                        s.saveInt(keys::selectedHero, k);
                        s.saveInt(keys::heroBadge(k), 0);
                      },
                      {{39 + k, nullptr}},
                      {{keys::heroBadge(k), 1}},
                      {}});
  }

  load();  // the keep-alive game data, for a fresh store before each night
  for (const RewardNight& n : nights) {
    SCOPED_TRACE(std::string(n.what) + ", level " + std::to_string(n.level) + ", " +
                 std::to_string(n.dialogs.size()) + " dialogs");
    // Clearing also removes the default values, so Initialize() has to follow before the row's own
    // state goes in.
    saved().clearAll();
    scr_gameData::instance()->Initialize();
    for (int k = 0; k < keys::kHeroCount; ++k) saved().saveInt(keys::heroBadge(k), 1);  // no toy medal
    saved().saveInt(keys::moral, 4);
    // Comes after the badge loop because the toy rows set one badge back to 0.
    n.before(saved());
    levelNumber = n.level;
    load();
    controller->kills = n.nightKills;
    stats->remainingHealth = 3;
    finish(n.win);
    // This local hides the fixture's shown() for the rest of the loop body.
    std::vector<std::pair<int, std::string>> shown;
    // Does the same stepping as acceptAll(), but also keeps each dialog's text. The limit again
    // turns an endless reward check into a failed comparison.
    for (int guard = 0; guard < 60 && !controller->rewardCheckDone; ++guard) {
      frames(1);
      if (Ctl::canContinue) continue;
      int medal = -1;
      for (int i = 0; i < keys::kMedalCount; ++i)
        if (saved().loadInt(keys::medals(i)) == 0 &&
            std::none_of(shown.begin(), shown.end(), [i](auto& d) { return d.first == i; }))
          medal = i;
      // The text is read before accepting, because all rewards share this one label.
      shown.push_back({medal, obj("Canvas/Reward/object name")->getComponent<eng::Text>()->text});
      reward->Accepted();
    }
    // Must stop the test when the counts differ, since the next loop indexes both lists by the
    // same number.
    ASSERT_EQ(shown.size(), n.dialogs.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].first, n.dialogs[i].first) << "dialog " << i;
      const std::string key =
          n.dialogs[i].second ? n.dialogs[i].second : "heroBadge" + std::to_string(n.dialogs[i].first - 39);
      EXPECT_EQ(shown[i].second, Translations::Writing(key, "en")) << "dialog " << i;
    }
    for (const auto& [key, value] : n.ints) EXPECT_EQ(saved().loadInt(key), value) << key;
    for (const auto& [key, value] : n.bools) EXPECT_EQ(saved().loadBool(key), value) << key;
    // The home screen's badge hint must be set exactly when the night showed at least one dialog.
    EXPECT_EQ(saved().loadBool(keys::home_newBadge), !n.dialogs.empty());
  }
}
