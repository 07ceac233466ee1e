#include <set>

#include "LevelFixture.h"

using Ctl = scr_sceneManager;

namespace {
struct Outcome {
  int starsBefore;
  bool win;
  float left;       // remaining sleep, with thresholds 1 and 2
  int starsAfter;
  int highBefore;
  float points;
  int highAfter;
};
}  // namespace

// SaveUpdate books one run; these drive it through the controller as the game does.
class Accounting : public LevelTest {
 protected:
  void finish(bool win) {
    win ? declareWon() : void(Ctl::lost = true);
    seconds(1.1);
  }
  // Medal numbers of the dialogs shown one after the other, accepting each.
  std::vector<int> acceptAll() {
    std::vector<int> medals;
    for (int guard = 0; guard < 60; ++guard) {
      frames(1);
      if (Ctl::canContinue) {
        if (controller->rewardCheckDone) break;
        continue;
      }
      frames(1);  // the controller shows the waiting dialog on the next frame
      EXPECT_TRUE(shown("Canvas/Reward"));
      EXPECT_TRUE(shown("Canvas/popUpBg"));
      EXPECT_FALSE(shown("Canvas/Won"));
      int m = -1;
      for (int i = 0; i < keys::kMedalCount; ++i)
        if (saved().loadInt(keys::medals(i)) == 0 && !seen_.count(i)) m = i;
      seen_.insert(m);
      medals.push_back(m);
      reward->Accepted();
      EXPECT_FALSE(shown("Canvas/Reward"));
    }
    return medals;
  }
  std::set<int> seen_;
};

TEST_F(Accounting, StarsAndHighScoreOnlyRiseOnAWinAndALossMarksTheNight) {
  const Outcome cases[] = {
      {3, true, 0.5f, 3, 100, 50, 100},   // fewer stars and points keep the best
      {1, true, 3, 3, 10, 49.6f, 50},     // more are stored, points rounded
      {3, false, 0, -1, 10, 20, 20},      // any loss marks -1, high score still rises
      {0, false, 0, -1, 30, 20, 30},
  };
  for (const auto& c : cases) {
    saved().saveInt(keys::moral, 4);
    saved().saveInt(keys::level(levelNumber), c.starsBefore);
    saved().saveInt(keys::highScore(levelNumber), c.highBefore);
    load();
    stats->remainingHealth = c.left;
    stats->pointsCollected = c.points;
    finish(c.win);
    EXPECT_EQ(saved().loadInt(keys::level(levelNumber)), c.starsAfter) << c.starsBefore << c.win;
    EXPECT_EQ(saved().loadInt(keys::highScore(levelNumber)), c.highAfter) << c.starsBefore << c.win;
    EXPECT_EQ(saved().loadInt(keys::moral), c.win ? 4 : 3);
  }
}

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
  for (int n = 0; n < 50; ++n) saved().saveInt(keys::level(n), 3);
  saved().saveInt(keys::heroBadge(0), 1);
  saved().saveBool(keys::fe_bigBoss, true);
  load();
  stats->remainingHealth = 3;
  finish(true);
  EXPECT_EQ(saved().loadInt(keys::currentLevel), 49);
  EXPECT_EQ(acceptAll(), (std::vector<int>{33, 51}));
  EXPECT_EQ(saved().loadInt(keys::allStar), 1);
  EXPECT_EQ(saved().loadInt(keys::completegame), 1);
  seen_.clear();
  load();
  stats->remainingHealth = 3;
  finish(true);
  EXPECT_TRUE(acceptAll().empty());
}

TEST_F(Accounting, FirstWinOfTheFirstWeekEndShowsItsRewardsOneAtATime) {
  levelNumber = 6;
  load();
  for (int n = 0; n < 6; ++n) saved().saveInt(keys::level(n), 3);
  saved().saveInt(keys::kills, 45);
  load();
  controller->kills = 10;
  stats->remainingHealth = 3;
  finish(true);
  EXPECT_FALSE(Ctl::canContinue);
  EXPECT_EQ(acceptAll(), (std::vector<int>{0, 8, 16, 26, 39}));
  EXPECT_TRUE(saved().loadBool(keys::pu_slomo));
  EXPECT_TRUE(saved().loadBool(keys::home_newPowerUp));
  EXPECT_TRUE(saved().loadBool(keys::home_newBadge));
  EXPECT_EQ(saved().loadInt(keys::goodnight(0)), 1);
  EXPECT_EQ(saved().loadInt(keys::heroBadge(0)), 1);
  EXPECT_TRUE(saved().loadBool(keys::powerUpUi));  // currentLevel is now 7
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
  seconds(2);
  finish(true);
  seconds(3);  // the first dialog waits as long as the player likes
  EXPECT_FALSE(eng::RunReport::lists().count("nights"));
  acceptAll();
  seconds(1.1);
  ASSERT_TRUE(shown("Canvas/Won"));
  const auto& nights = eng::RunReport::lists().at("nights");
  ASSERT_EQ(nights.size(), 1u);
  EXPECT_EQ(std::get<std::string>(nights[0][1].second), "won");
  EXPECT_NEAR(std::get<float>(nights[0][5].second), 2, 0.05);
  EXPECT_EQ(saved().loadInt(keys::medals(26)), 0);

  store->commit();
  seconds(1);
  EXPECT_FALSE(store->hasPendingChanges());
}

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
