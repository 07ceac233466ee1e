// A night's outcome reaches the store in the frame it is decided, on the real scenes; the end
// delay holds back only the panels. Leaving the scene in that window (quitting, a crash: the store
// commits every frame) cannot undo a loss.
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

using Ctl = scr_sceneManager;

class OutcomeBooking : public RealScenes {
 protected:
  // Night 3 (level number 2) decided in play; two frames later.
  void decide(bool won) {
    open("level_3");
    Ctl::GameStart = true;
    (won ? Ctl::won : Ctl::lost) = true;
    Ctl::interactionOn = false;
    frames(2);
  }
  bool anyEndPanel() { return panel("ui_gameWon") || panel("ui_gameLost") || panel("ui_gameOver"); }
  void leaveForHome() {
    open("03_home_2");
    frames(2);
  }
};

TEST_F(OutcomeBooking, ALossIsBookedAtOnceAndLeavingDoesNotUndoIt) {
  store->saveInt(keys::moral, 4);
  store->saveInt(keys::level(2), 3);
  decide(false);
  EXPECT_FALSE(anyEndPanel()) << "the panel waits for the end delay";
  EXPECT_EQ(store->loadInt(keys::level(2)), -1);
  EXPECT_EQ(store->loadInt(keys::moral), 3);
  leaveForHome();
  EXPECT_EQ(store->loadInt(keys::level(2)), -1);
  EXPECT_EQ(store->loadInt(keys::moral), 3);
}

TEST_F(OutcomeBooking, AWinBooksItsStarsAndTheNextNightAtOnce) {
  decide(true);
  EXPECT_FALSE(anyEndPanel());
  EXPECT_EQ(store->loadInt(keys::level(2)), 3) << "full sleep left: three stars";
  EXPECT_EQ(store->loadInt(keys::currentLevel), 3);
  leaveForHome();
  EXPECT_EQ(store->loadInt(keys::level(2)), 3);
  EXPECT_EQ(store->loadInt(keys::currentLevel), 3);
}

TEST_F(OutcomeBooking, AGameOverResetsAtOnceAndItsPanelComesAfterTheDelay) {
  store->saveInt(keys::moral, 1);
  decide(false);
  EXPECT_FALSE(anyEndPanel());
  EXPECT_EQ(store->loadInt(keys::moral), 4) << "back to the first night of the week, motivation full";
  EXPECT_EQ(store->loadInt(keys::currentLevel), 0);
  EXPECT_EQ(store->loadInt(keys::firstRetry), 1);
  bool lostPanelSeen = false;
  for (int guard = 0; guard < 60 * 10 && !panel("ui_gameOver"); ++guard) {
    frames(1);
    lostPanelSeen = lostPanelSeen || panel("ui_gameLost");
  }
  EXPECT_TRUE(panel("ui_gameOver"));
  EXPECT_FALSE(lostPanelSeen);
}

}  // namespace
