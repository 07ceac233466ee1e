// Escape, the platform's back, on the real screens.
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/services/scr_adManager.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

using Ctl = scr_sceneManager;
using BackKey = RealScenes;

bool paused() { return eng::Time::scale() == 0; }

TEST_F(BackKey, InALevelItPausesOnlyANightInPlay) {
  store->saveInt(keys::heroBadge(0), 1);  // night 1 then ends without a reward dialog
  open("level_2");
  pressBack();  // before the start, as the pause button
  EXPECT_FALSE(paused());
  EXPECT_FALSE(shown("Canvas/Resume"));

  Ctl::GameStart = true;
  pressBack();
  EXPECT_TRUE(paused());
  EXPECT_TRUE(shown("Canvas/Resume"));
  pressBack();  // the pause menu is the topmost dialog: back closes it
  EXPECT_FALSE(paused());
  EXPECT_FALSE(shown("Canvas/Resume"));

  Ctl::won = true;
  Ctl::interactionOn = false;
  for (int guard = 0; guard < 60 * 20 && !panel("ui_gameWon"); ++guard) frames(1);
  ASSERT_TRUE(panel("ui_gameWon"));
  pressBack();
  EXPECT_FALSE(paused());
  EXPECT_FALSE(shown("Canvas/Resume"));
  EXPECT_TRUE(panel("ui_gameWon"));
}

TEST_F(BackKey, ClosesTheLevelQuitBoxBeforeTheStart) {
  open("level_3");
  engine.find("Canvas/quitOption/mainButton")->sendMessage("Press");
  frames(1);
  ASSERT_TRUE(shown("Canvas/quitOption/box"));
  pressBack();
  EXPECT_FALSE(shown("Canvas/quitOption/box"));
  EXPECT_EQ(engine.scenes().activeScene(), "level_3");
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(BackKey, ClosesTheCheckpointConclusionFirst) {
  store->saveInt(keys::showCPSelection, 7);
  open("level_8");
  ASSERT_TRUE(shown("Canvas/cpConclusion/conclusion"));
  Ctl::GameStart = true;  // even with the night already started
  pressBack();
  EXPECT_FALSE(shown("Canvas/cpConclusion/conclusion"));
  EXPECT_FALSE(paused());
}

TEST_F(BackKey, OnTheHomeScreensItAsksBeforeQuitting) {
  for (const char* scene : {"01_home", "03_home_2"}) {
    SCOPED_TRACE(scene);
    open(scene);
    EXPECT_FALSE(shown("Canvas/quitBox/box"));
    pressBack();
    ASSERT_TRUE(shown("Canvas/quitBox/box"));
    int texts = 0;
    for (const char* t : {"text_0", "text_1", "text_2", "text_3"})
      texts += shown((std::string("Canvas/quitBox/box/panel/") + t).c_str()) ? 1 : 0;
    EXPECT_EQ(texts, 1);
    pressBack();  // back again: stay
    EXPECT_FALSE(shown("Canvas/quitBox/box"));
    pressBack();
    engine.find("Canvas/quitBox/box/panel/no")->sendMessage("Press");
    frames(1);
    EXPECT_FALSE(shown("Canvas/quitBox/box"));
    EXPECT_FALSE(engine.quitRequested());
  }
  pressBack();
  engine.find("Canvas/quitBox/box/panel/yes")->sendMessage("Press");
  EXPECT_TRUE(engine.quitRequested());
}

// The question covers everything on the title, the map icon in the corner too: a touch there
// must not open the stages view over it.
TEST_F(BackKey, TheTitlesQuitQuestionCoversTheMapIcon) {
  open("01_home");
  pressBack();
  ASSERT_TRUE(shown("Canvas/quitBox/box"));
  eng::UiSystem ui(engine, input.get());
  ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
  ui.layout();
  eng::GameObject* hit = ui.raycast({1213, 65});  // the icon's middle
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->path().rfind("Canvas/quitBox", 0), 0u) << hit->path();
}

// The dialogs a night puts on top: each closes with back, the topmost first, and the screen
// under it stays.
TEST_F(BackKey, ClosesTheNightsEndDialogs) {
  open("level_2");  // night 2's first win brings the bear's medal
  Ctl::GameStart = Ctl::won = true;
  Ctl::interactionOn = false;
  for (int guard = 0; guard < 60 * 10 && !panel("ui_unlockables"); ++guard) frames(1);
  ASSERT_TRUE(panel("ui_unlockables"));
  int presses = 0;
  for (int guard = 0; guard < 60 * 30 && !panel("ui_gameWon"); ++guard) {
    if (panel("ui_unlockables")) {
      pressBack();
      ++presses;
      EXPECT_FALSE(paused());
    }
    frames(1);
  }
  EXPECT_TRUE(panel("ui_gameWon")) << "back accepts each reward until the won panel";
  EXPECT_GE(presses, 1);

  store->saveInt(keys::moral, 4);
  open("level_3");
  ASSERT_TRUE(endNightAcceptingRewards(false));
  frames(2);
  auto* replay = engine.find("Canvas/ui_gameLost/WatchAdReplay")->getComponent<scr_adManager>();
  replay->expectingMessage = true;  // a video was asked for, and the player skipped it
  replay->gameObject().sendMessage("AdSkipped");
  frames(1);
  ASSERT_TRUE(shown("Canvas/ui_gameLost/adMessage"));
  pressBack();
  EXPECT_FALSE(shown("Canvas/ui_gameLost/adMessage"));
  EXPECT_TRUE(panel("ui_gameLost"));

  engine.findIncludingInactive("somethingWrong")->setActive(true);  // a video that failed
  frames(1);
  pressBack();
  EXPECT_FALSE(shown("Canvas/somethingWrong"));
  EXPECT_TRUE(panel("ui_gameLost"));
  EXPECT_EQ(engine.scenes().activeScene(), "level_3");
}

// Before the night, a slot's pop-up (the power-up choice, or the slot-unlock offer that covers
// most of START) closes with back and with a touch beside it; neither starts the night.
TEST_F(BackKey, ClosesTheSlotPopUpsAsATouchBesideThemDoes) {
  store->saveBool(keys::powerUpUi, true);
  open("level_8");  // from night 7 the second slot offers itself
  frames(60);       // the panel's entrance
  eng::UiSystem ui(engine, input.get());
  ui.setViewport([] { return eng::Rect{0, 0, 1280, 720}; });
  engine.addSystem(&ui);
  const std::string slots = "Canvas/startHolder/powerUpSlots/";
  for (auto [slot, popUp] :
       {std::pair{"powerUpHolder1", "powerUpPopUp"}, {"powerUpHolder2", "extraSlotPopUp"}}) {
    for (bool byBack : {true, false}) {
      SCOPED_TRACE(std::string(popUp) + (byBack ? " back" : " touch"));
      engine.find(slots + slot)->getComponent<eng::Button>()->Press();
      frames(1);
      ASSERT_TRUE(shown((slots + popUp).c_str()));
      if (byBack) {
        pressBack();
      } else {
        const eng::Vec2 beside{1180, 420};  // right of the pop-ups, clear of START
        ui.layout();
        ASSERT_NE(ui.raycast(beside), nullptr);
        input->push(eng::RawEvent::down(0, beside));
        frames(1);
        input->push(eng::RawEvent::up(0, beside));
        frames(2);
      }
      EXPECT_FALSE(shown((slots + popUp).c_str()));
      EXPECT_FALSE(Ctl::GameStart);
      EXPECT_FALSE(paused());
    }
  }
  // Nothing open: a touch beside goes where it went before, START still starts.
  frames(1);
  EXPECT_FALSE(shown("Canvas/startHolder/popUpCloser"));
  engine.removeSystem(&ui);
}

TEST_F(BackKey, OnTheTitleItClosesTheStagesViewFirst) {
  open("01_home");
  engine.find("Canvas/stagesButton")->getComponent<eng::Button>()->Press();
  frames(1);
  ASSERT_TRUE(shown("Canvas/stages"));
  pressBack();
  EXPECT_FALSE(shown("Canvas/stages"));
  EXPECT_FALSE(shown("Canvas/quitBox/box"));
  EXPECT_TRUE(shown("Canvas/play"));
  pressBack();
  EXPECT_TRUE(shown("Canvas/quitBox/box"));
}

TEST_F(BackKey, TheLoadingScreenIgnoresIt) {
  open("02_loading");
  pressBack();
  EXPECT_FALSE(paused());
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(engine.scenes().activeScene(), "02_loading");
}

}  // namespace
