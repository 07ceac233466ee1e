// The end of the game on the real scenes: the last night won, its rewards, and the story's last
// page on the way home.
#include <string>

#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

class LastNight : public RealScenes {
 protected:
  // Nights 0 to 48 won with three stars each but `short` of them, the last night next.
  void campaignBeforeTheLastNight(int starsShort) {
    for (int n = 0; n < 49; ++n) store->saveInt(keys::level(n), 3);
    store->saveInt(keys::level(17), 3 - starsShort);
    store->saveInt(keys::currentLevel, 49);
    store->saveInt(keys::bookUnlocked, 7);
    store->saveInt(keys::moral, 4);
  }
  // Wins the night untouched (three stars) and accepts every reward dialog until the won panel.
  void winTheLastNight() {
    open("level_50");
    ASSERT_TRUE(endNightAcceptingRewards(true));
  }
  // The won panel's home button, through the title's replacement, to the home screen's first tick.
  void goHome() {
    engine.find("Canvas/ui_gameWon/home")->sendMessage("Press");
    for (int guard = 0; guard < 60 * 10 && engine.scenes().activeScene() != "03_home_2"; ++guard) frames(1);
    ASSERT_EQ(engine.scenes().activeScene(), "03_home_2");
    frames(1);
  }
  // -1 until granted, 0 granted, 1 opened on the medal panel.
  bool granted(int medal) {
    return store->exists(keys::medals(medal)) && store->loadInt(keys::medals(medal)) >= 0;
  }
};

TEST_F(LastNight, WinningItCompletesTheGameAndTheNextHomeVisitShowsTheLastPageOnce) {
  campaignBeforeTheLastNight(0);
  winTheLastNight();
  EXPECT_EQ(store->loadInt(keys::completegame), 1);
  EXPECT_TRUE(granted(33));
  EXPECT_EQ(store->loadInt(keys::level(49)), 3);
  EXPECT_EQ(store->loadInt(keys::currentLevel), 49);  // the campaign stays at its last night
  EXPECT_EQ(store->loadInt(keys::bookUnlocked), 8);
  EXPECT_EQ(store->loadInt(keys::allStar), 1);  // all 150 stars
  EXPECT_TRUE(granted(51));
  EXPECT_FALSE(store->loadBool(keys::finalVictoryResult));

  goHome();
  EXPECT_TRUE(shown("Canvas/book"));
  EXPECT_TRUE(shown("Canvas/book/text_8"));
  EXPECT_TRUE(store->loadBool(keys::finalVictoryResult));
  open("03_home_2");
  EXPECT_FALSE(shown("Canvas/book"));
}

TEST_F(LastNight, AStarShortOfAllGivesNoAllStarsMedalAndASecondWinNothingNew) {
  campaignBeforeTheLastNight(1);
  winTheLastNight();
  EXPECT_EQ(store->loadInt(keys::completegame), 1);
  EXPECT_TRUE(granted(33));
  EXPECT_EQ(store->loadInt(keys::allStar), 0);
  EXPECT_FALSE(granted(51));

  // Winning it again once the missing star is made up elsewhere: the all-stars medal, and the
  // completion is not booked twice (its medal was opened in between).
  store->saveInt(keys::level(17), 3);
  store->saveInt(keys::medals(33), 1);
  winTheLastNight();
  EXPECT_EQ(store->loadInt(keys::medals(33)), 1);
  EXPECT_EQ(store->loadInt(keys::allStar), 1);
  EXPECT_TRUE(granted(51));
}

}  // namespace
