// The checkpoint screen of the real level scenes, on the way from a week's last night to the next.
#include "game/level/flow/scr_GameLoadingManager.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

class LevelCheckpoint : public RealScenes {
 protected:
  // A week of three-star nights, with one lost night that cost motivation.
  void weekOneWonBut(int moral) {
    for (int n = 0; n < 6; ++n) store->saveInt(keys::level(n), 3);
    store->saveInt(keys::moral, moral);
    store->saveInt(keys::currentLevel, 6);
  }
};

// Night 6 is won, its reward dialogs are accepted and "next day" is pressed on the won panel:
// the loading screen leads to night 7, whose first tick takes week two's checkpoint.
TEST_F(LevelCheckpoint, NextDayAfterTheWeeksLastNightTakesTheCheckpoint) {
  weekOneWonBut(3);
  open("level_7");
  ASSERT_TRUE(endNightAcceptingRewards(true));
  EXPECT_EQ(store->loadInt(keys::showCPSelection), 7);
  engine.find("Canvas/ui_gameWon/next")->sendMessage("Press");

  for (int guard = 0; guard < 60 * 10 && engine.scenes().activeScene() != "level_8"; ++guard) {
    if (auto* loader = engine.findObjectOfType<scr_GameLoadingManager>())
      if (loader->load() && loader->load()->progress() >= 0.9f)
        input->push(eng::RawEvent::down(0, {100, 100}));
    frames(1);
    input->push(eng::RawEvent::up(0, {100, 100}));
  }
  ASSERT_EQ(engine.scenes().activeScene(), "level_8");
  frames(1);  // its first tick
  EXPECT_EQ(store->loadInt(keys::checkpoint(1)), 4);
  EXPECT_EQ(store->loadInt(keys::moral), 4);
  EXPECT_EQ(store->loadInt(keys::showCPSelection), 0);
  EXPECT_TRUE(shown("Canvas/cpConclusion/conclusion/text_checkpoint"));
  EXPECT_TRUE(shown("Canvas/cpConclusion/conclusion/text_motivationRefill"));

  // Continue clears the screen and leaves the night to be started.
  engine.find("Canvas/cpConclusion/conclusion/continue")->sendMessage("Press");
  frames(1);
  EXPECT_FALSE(shown("Canvas/cpConclusion/conclusion"));
  EXPECT_FALSE(shown("Canvas/checkpointScreen/blackBG"));
  EXPECT_TRUE(shown("Canvas/startHolder/startButton"));
}

// Any other night clears a pending checkpoint and shows no screen; the home screen takes none.
TEST_F(LevelCheckpoint, OtherScenesTakeNoCheckpoint) {
  const struct {
    const char* scene;
    int pending;
    int pendingAfter;
  } cases[] = {{"level_4", 7, 0}, {"level_9", 7, 0}, {"level_8", 0, 0}, {"03_home_2", 7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    store->saveInt(keys::moral, 2);
    store->saveInt(keys::checkpoint(1), 0);
    store->saveInt(keys::currentLevel, 7);
    store->saveInt(keys::showCPSelection, c.pending);
    open(c.scene);
    frames(2);
    EXPECT_EQ(store->loadInt(keys::moral), 2);
    EXPECT_EQ(store->loadInt(keys::checkpoint(1)), 0);
    EXPECT_EQ(store->loadInt(keys::showCPSelection), c.pendingAfter);
    EXPECT_FALSE(shown("Canvas/checkpointScreen"));
    EXPECT_FALSE(shown("Canvas/cpConclusion/conclusion"));
  }
}

}  // namespace
