// Escape, the platform's back, on the real screens.
#include "engine/ui/UiSystem.h"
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

TEST_F(BackKey, TheLoadingScreenIgnoresIt) {
  open("02_loading");
  pressBack();
  EXPECT_FALSE(paused());
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_EQ(engine.scenes().activeScene(), "02_loading");
}

}  // namespace
