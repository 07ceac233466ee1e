/*
 * Drives scr_sceneManager through a night on a small built level and checks timers, music, panels,
 * saves and the run report. A test first sets the level number and saves, then calls load(), whose
 * first tick clears the static run flags, so an outcome has to be declared after it. Letting
 * frames or seconds pass then carries that outcome through the controller to its fields, the store
 * and the canvas. The static flags are shared by all tests, so a value left by one run is still
 * there when the next one loads.
 */
#include "LevelFixture.h"

using Ctl = scr_sceneManager;

// Level numbers count from 0 and a week has seven: 9 is 1 * 7 + 2, so week 1 and the third day,
// Wed. The pair 6 and 7 checks the step from Sunday to the next Monday.
TEST(NightName, WeekAndDayFromTheLevelNumber) {
  const std::pair<int, const char*> cases[] = {
      {0, "Week 0  Mon"}, {6, "Week 0  Sun"}, {7, "Week 1  Mon"}, {9, "Week 1  Wed"}, {49, "Week 7  Mon"}};
  for (auto& [level, name] : cases) EXPECT_EQ(Ctl::NightName(level), name) << level;
}

TEST_F(LevelTest, CreationNamesTheNightAndFirstTickResetsTheRun) {
  levelNumber = 9;
  // Stale values on purpose: without them the checks after load() would pass even if nothing were
  // reset.
  Ctl::won = Ctl::lost = Ctl::GameStart = Ctl::interactionOn = true;
  Ctl::slowmoSettings = 0.35f;
  Ctl::canContinue = false;
  saved().saveInt(keys::engageCount, 5);
  load();
  EXPECT_EQ(controller->weeknumber, 1);
  EXPECT_EQ(controller->daynumber, 2);
  EXPECT_EQ(controller->dayName, "Wed");
  EXPECT_EQ(controller->levelName, "Week 1  Wed");
  EXPECT_FALSE(Ctl::won || Ctl::lost || Ctl::GameStart || Ctl::interactionOn);
  EXPECT_TRUE(Ctl::canContinue);
  EXPECT_FLOAT_EQ(Ctl::slowmoSettings, 1);
  EXPECT_EQ(saved().loadInt(keys::currentLevel), 9);
  // Loading a night counts as one start, so the saved 5 becomes 6.
  EXPECT_EQ(saved().loadInt(keys::engageCount), 6);
  for (auto* p :
       {"Canvas/Won", "Canvas/Lost", "Canvas/GameOver", "Canvas/Reward", "Canvas/popUpBg", "Canvas/Rate"})
    EXPECT_FALSE(shown(p)) << p;
  EXPECT_FLOAT_EQ(obj("Canvas/Won")->transform().localScale().x, 0.89f);
  EXPECT_FLOAT_EQ(obj("Canvas/Reward")->transform().localScale().x, 0.4f);
  // Week 2 puts the child higher and larger.
  EXPECT_FLOAT_EQ(child->transform().position().y, -4.07f);
  EXPECT_FLOAT_EQ(child->transform().localScale().x, 1.1083f);
  auto* src = controller->gameObject().getComponent<eng::AudioSource>();
  EXPECT_EQ(src->clip(), startClip);
  EXPECT_TRUE(src->loop());
}

TEST_F(LevelTest, StarsByRemainingSleepWithThresholdsInclusive) {
  // Each whole number is the upper bound of its step: 1 still gives one star, 1.5 already gives
  // two.
  const std::pair<float, int> cases[] = {{0.5f, 1}, {1, 1}, {1.5f, 2}, {2, 2}, {2.5f, 3}, {3, 3}};
  for (auto [left, stars] : cases) {
    load();
    stats->remainingHealth = left;
    declareWon();
    seconds(1.2);
    EXPECT_EQ(controller->starGive, stars) << left;
  }
}

TEST_F(LevelTest, WeekEndWinAsksForTheCheckpointChoice) {
  // A Sunday win stores the first level of the following week, so 6 gives 7 and 48 gives 49.
  // Levels 5 (Sat) and 49 (Mon) end no week and give 0.
  const std::pair<int, int> cases[] = {{6, 7}, {13, 14}, {48, 49}, {49, 0}, {5, 0}};
  for (auto [level, expected] : cases) {
    levelNumber = level;
    // A value no case expects, so the 0 of an ordinary night has to be written and cannot just be
    // left over.
    saved().saveInt(keys::showCPSelection, 99);
    load();
    declareWon();
    seconds(1.2);
    EXPECT_EQ(saved().loadInt(keys::showCPSelection), expected) << level;
  }
}

TEST_F(LevelTest, MusicStepsAndTheLastNightsWonMusicPlaysOnce) {
  // Level 48 is the control: same steps and same clips, but its won music loops, while that of 49
  // does not.
  for (int level : {48, 49}) {
    levelNumber = level;
    load();
    auto* src = controller->gameObject().getComponent<eng::AudioSource>();
    Ctl::GameStart = true;
    frames(1);
    EXPECT_EQ(src->clip(), levelClip);
    EXPECT_TRUE(src->loop());
    declareWon();
    frames(1);
    EXPECT_EQ(src->clip(), wonTada);
    EXPECT_FALSE(src->loop());
    seconds(0.7);
    EXPECT_EQ(src->clip(), wonMusic) << level;
    EXPECT_EQ(src->loop(), level != 49) << level;
  }
}

TEST_F(LevelTest, LostRunPlaysTheLostFanfareThenLoopingMusic) {
  load();
  auto* src = controller->gameObject().getComponent<eng::AudioSource>();
  Ctl::GameStart = true;
  frames(1);
  Ctl::lost = true;
  frames(1);
  EXPECT_EQ(src->clip(), lostTada);
  seconds(0.7);
  EXPECT_EQ(src->clip(), lostMusic);
  EXPECT_TRUE(src->loop());
}

TEST_F(LevelTest, MultiplierFallsBackAfterThreeSecondsWithoutARise) {
  load();
  stats->pointsMultiplier = 3;
  seconds(2.5);
  EXPECT_EQ(stats->pointsMultiplier, 3);
  stats->pointsMultiplier = 4;  // a rise restarts the wait
  // Five seconds have now passed since the 3 but only 2.5 since the 4, so the multiplier holds.
  // The next 0.6 s make it 3.1 and it drops straight to 1, not back to 3.
  seconds(2.5);
  EXPECT_EQ(stats->pointsMultiplier, 4);
  seconds(0.6);
  EXPECT_EQ(stats->pointsMultiplier, 1);
  seconds(5);
  EXPECT_EQ(stats->pointsMultiplier, 1);
  EXPECT_FLOAT_EQ(controller->multTime, 0);
}

TEST_F(LevelTest, PointsTextShowsTheShortestDecimal) {
  load();
  auto* text = obj("Canvas/Points")->getComponent<eng::Text>();
  stats->pointsCollected = 120;
  frames(1);
  EXPECT_EQ(text->text, "120");
  // The total is a float: a whole value shows no decimal point, a fraction keeps its digits.
  stats->pointsCollected = 12.5f;
  frames(1);
  EXPECT_EQ(text->text, "12.5");
}

TEST_F(LevelTest, InteractionOpensAfterThePreShootDelay) {
  load();
  seconds(0.9);
  EXPECT_FALSE(Ctl::interactionOn);
  seconds(0.2);
  EXPECT_TRUE(Ctl::interactionOn);
  EXPECT_FLOAT_EQ(controller->t, 0);
}

TEST_F(LevelTest, PowerUpTutorialKeepsInteractionClosed) {
  withTutorial = true;
  load();
  seconds(10);
  EXPECT_FALSE(Ctl::interactionOn);
  // The tutorial object's presence is what blocks play. Two frames after it goes interaction is
  // open, with no further second of delay.
  engine.destroy(*obj("Canvas/tutor_powerUp"));
  frames(2);
  EXPECT_TRUE(Ctl::interactionOn);
}

// The night's title card waits for the start, then stays four seconds of the night.
TEST_F(LevelTest, TitleCardLeavesFourSecondsAfterTheStart) {
  load();
  // Longer than the card's four seconds, to show that time before GameStart does not count.
  seconds(6);
  EXPECT_TRUE(shown("Canvas/Title"));
  Ctl::GameStart = true;
  seconds(3.9);
  EXPECT_TRUE(shown("Canvas/Title"));
  seconds(0.2);
  EXPECT_FALSE(shown("Canvas/Title"));
}

TEST_F(LevelTest, PauseStopsTheTimersAndTheMusic) {
  load();
  Ctl::GameStart = true;
  frames(2);
  auto* src = controller->gameObject().getComponent<eng::AudioSource>();
  Ctl::interactionOn = false;
  const float t0 = controller->t, st0 = controller->st;
  eng::Time::setScale(0);
  // Frames still run here but scaled time stands still; six seconds would otherwise be enough to
  // remove the title card.
  seconds(6);
  EXPECT_FLOAT_EQ(controller->t, t0);
  EXPECT_FLOAT_EQ(controller->st, st0);
  EXPECT_TRUE(shown("Canvas/Title"));
  EXPECT_TRUE(src->isPaused());
  eng::Time::setScale(1);
  frames(1);
  EXPECT_FALSE(src->isPaused());
  seconds(4.1);
  EXPECT_FALSE(shown("Canvas/Title"));
}

TEST_F(LevelTest, WonRunShowsThePanelWithStarsOneSecondAfterTheChain) {
  levelNumber = 4;  // a night with no reward for a toy that already has its medal
  saved().saveInt(keys::heroBadge(0), 1);
  load();
  // Two units of sleep left earn two stars, hence star2 shown and star3 hidden below.
  stats->remainingHealth = 2;
  declareWon();
  seconds(1.5);
  EXPECT_TRUE(controller->rewardCheckDone);
  EXPECT_FALSE(shown("Canvas/Won"));
  seconds(0.6);
  EXPECT_TRUE(shown("Canvas/Won"));
  EXPECT_TRUE(shown("Canvas/popUpBg"));
  EXPECT_TRUE(shown("Canvas/Won/star2"));
  EXPECT_FALSE(shown("Canvas/Won/star3"));
  frames(3);  // the panel's own first tick keeps the stars it was given
  EXPECT_TRUE(shown("Canvas/Won/star1"));
  EXPECT_TRUE(shown("Canvas/Won/star2"));
  EXPECT_EQ(controller->screenTransition, 1);
  ASSERT_EQ(eng::RunReport::lists().at("nights").size(), 1u);
}

TEST_F(LevelTest, GameOverShowsOnlyTheGameOverPanel) {
  levelNumber = 10;
  // The last segment: losing it empties the motivation, which makes this loss a game over.
  saved().saveInt(keys::moral, 1);
  saved().saveInt(keys::checkpoint(1), 3);
  load();
  Ctl::lost = true;
  bool lostPanelSeen = false;
  // Looks after every frame, because a lost panel that flashed up briefly would be missed by a
  // check at the end.
  for (int i = 0; i < 300; ++i) {
    frames(1);
    lostPanelSeen = lostPanelSeen || shown("Canvas/Lost");
  }
  EXPECT_FALSE(lostPanelSeen);
  EXPECT_TRUE(shown("Canvas/GameOver"));
  EXPECT_TRUE(shown("Canvas/popUpBg"));
  EXPECT_TRUE(controller->gameOverThisRun);
  EXPECT_EQ(saved().loadInt(keys::firstRetry), 1);
  EXPECT_EQ(saved().loadInt(keys::moral), 3);  // refilled from the week's checkpoint
  // Level 10 lies in week 1, so the player goes back to that week's Monday, 1 * 7 = 7.
  EXPECT_EQ(saved().loadInt(keys::currentLevel), 7);
  EXPECT_EQ(saved().loadInt(keys::level(10)), -1);
}

TEST_F(LevelTest, LostRunWithMotivationLeftShowsTheLostPanel) {
  saved().saveInt(keys::moral, 3);
  load();
  Ctl::lost = true;
  seconds(2.2);
  EXPECT_TRUE(shown("Canvas/Lost"));
  EXPECT_FALSE(shown("Canvas/GameOver"));
  EXPECT_EQ(saved().loadInt(keys::moral), 2);
  EXPECT_EQ(saved().loadInt(keys::firstRetry), 0);
  EXPECT_EQ(controller->screenTransition, 2);
}

TEST_F(LevelTest, RateBoxOnlyOnWonRunsAfterMoreThanTwelveStarts) {
  struct Case {
    int engagedBefore;
    bool win;
    bool rated;
    bool shown;
  } cases[] = {
      {12, true, false, true}, {11, true, false, false}, {12, false, false, false}, {20, true, true, false}};
  // Level 3 with its medals already earned: no reward dialog comes first.
  saved().saveInt(keys::levBadge(0), 1);
  saved().saveInt(keys::heroBadge(0), 1);
  for (const auto& c : cases) {
    saved().saveInt(keys::engageCount, c.engagedBefore);
    saved().saveBool(keys::android_rate_done, c.rated);
    // Refilled for each case so that the lost one costs a segment and does not end in a game over.
    saved().saveInt(keys::moral, 4);
    load();
    // Both arms of the conditional must be void, and the bare assignment would yield a bool.
    c.win ? declareWon() : void(Ctl::lost = true);
    seconds(3);
    EXPECT_EQ(shown("Canvas/Rate"), c.shown) << c.engagedBefore << c.win << c.rated;
    EXPECT_EQ(controller->rateGameWindowShown, c.shown);
    if (c.shown) {
      EXPECT_EQ(saved().loadInt(keys::engageCount), 0);
      obj("Canvas/Rate")->setActive(false);
      seconds(1);
      EXPECT_FALSE(shown("Canvas/Rate"));  // once per run
    }
  }
}

TEST_F(LevelTest, LeavingWithoutAnOutcomeReportsANightWithNone) {
  levelNumber = 2;
  load();
  // Loading the scene again ends the running night, and that is when its report entry must appear.
  engine.scenes().loadNow("level_test");
  const auto& nights = eng::RunReport::lists().at("nights");
  ASSERT_EQ(nights.size(), 1u);
  // Entries are read by position, level number first and outcome second, so reordering the
  // report's fields breaks these lines.
  EXPECT_EQ(std::get<int>(nights[0][0].second), 2);
  EXPECT_EQ(std::get<std::string>(nights[0][1].second), "none");
}
