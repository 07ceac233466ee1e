// What a night's end and pause screens tell the player on the real level scene: the z-coins the
// night earned, the motivation segment a loss costs, the sound switch, and the question before
// leaving a started night.
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/scr_levelStats.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

class NightFeedback : public RealScenes {
 protected:
  void startNight() {
    open("level_1");
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
    for (int k = 0; k < 600 && !scr_sceneManager::interactionOn; ++k) frames(1);
  }
  std::string text(const char* path) {
    eng::GameObject* o = engine.find(path);
    auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    return t ? t->text : std::string("(no text at ") + path + ")";
  }
  // Shown as drawn: the object active and its picture not switched off.
  bool drawn(eng::GameObject* o) {
    auto* image = o ? o->getComponent<eng::Image>() : nullptr;
    return o && o->activeInHierarchy() && image && image->enabled() && o->transform().localScale().x > 0;
  }
  int lostPanelSegments() {
    int n = 0;
    for (const char* s : {"04_red", "03_orange", "02_yellow", "01_green"})
      if (eng::Transform* t = engine.find("Canvas/ui_gameLost/motivation/bar")->transform().find(s))
        n += drawn(&t->gameObject()) ? 1 : 0;
    return n;
  }
  void press(const char* path) {
    eng::GameObject* o = engine.find(path);
    ASSERT_TRUE(o && o->getComponent<eng::Button>()) << "no button at " << path;
    o->getComponent<eng::Button>()->Press();
    frames(1);
  }
};

// The night's points become z-coins: the won panel counts them up from nothing to what the purse
// got, on stopped time too.
TEST_F(NightFeedback, TheWonPanelCountsUpTheNightsCoins) {
  startNight();
  engine.findWithTag("GameController")->getComponent<scr_levelStats>()->pointsCollected = 100;
  const int before = store->loadInt(keys::coinCount);
  ASSERT_TRUE(endNightAcceptingRewards(true));
  const int earned = store->loadInt(keys::coinCount) - before;
  EXPECT_EQ(earned, 100);
  const std::string first = text("Canvas/ui_gameWon/coins/earned");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, "+100") << "it counts up, it does not simply stand there";
  EXPECT_EQ(first.front(), '+');
  eng::Time::setScale(0);
  frames(60 * 3);
  EXPECT_EQ(text("Canvas/ui_gameWon/coins/earned"), "+" + std::to_string(earned));
}

// A loss at full motivation leaves three segments in the save: the lost panel shows the fourth
// going and ends with what the save holds.
TEST_F(NightFeedback, TheLostPanelShowsTheLostSegmentGoing) {
  store->saveInt(keys::moral, 4);
  startNight();
  ASSERT_TRUE(endNightAcceptingRewards(false));
  ASSERT_EQ(store->loadInt(keys::moral), 3);
  frames(2);
  EXPECT_EQ(lostPanelSegments(), 4) << "the segment being lost is seen first";
  frames(60 * 5);
  EXPECT_EQ(lostPanelSegments(), 3) << "the bar ends as the save holds it";
}

// The pause menu's sound switch turns all sound off through the stored preferences and back on,
// and says which it is; it stays so across pauses.
TEST_F(NightFeedback, ThePauseMenuSwitchesTheSoundOffAndOn) {
  Preferences stored;
  stored.musicVolume = 0.6f;
  ServiceHooks::get().preferences = [&] { return stored; };
  ServiceHooks::get().setPreferences = [&](const Preferences& p) { stored = p; };
  startNight();
  engine.find("Canvas")->sendMessage("TogglePause");
  frames(1);
  ASSERT_TRUE(shown("Canvas/Game Paused/mute"));
  EXPECT_TRUE(shown("Canvas/Game Paused/mute/soundOn"));
  EXPECT_FALSE(shown("Canvas/Game Paused/mute/soundOff"));
  press("Canvas/Game Paused/mute");
  EXPECT_TRUE(stored.muted);
  EXPECT_FLOAT_EQ(stored.musicVolume, 0.6f) << "the volume is kept for later";
  EXPECT_TRUE(shown("Canvas/Game Paused/mute/soundOff"));
  EXPECT_FALSE(shown("Canvas/Game Paused/mute/soundOn"));
  press("Canvas/Resume");
  engine.find("Canvas")->sendMessage("TogglePause");
  frames(1);
  EXPECT_TRUE(shown("Canvas/Game Paused/mute/soundOff")) << "still off at the next pause";
  press("Canvas/Game Paused/mute");
  EXPECT_FALSE(stored.muted);
  EXPECT_TRUE(shown("Canvas/Game Paused/mute/soundOn"));
}

// QUIT in a started night's pause menu asks first: NO and Escape close the question and leave
// the menu as it was; YES goes home.
TEST_F(NightFeedback, QuitFromAStartedNightAsksFirst) {
  startNight();
  engine.find("Canvas")->sendMessage("TogglePause");
  frames(1);
  ASSERT_TRUE(shown("Canvas/Quit"));
  press("Canvas/Quit");
  frames(30);
  EXPECT_EQ(engine.scenes().activeScene(), "level_1") << "left without asking";
  ASSERT_TRUE(shown("Canvas/quitQuestion/box"));
  EXPECT_EQ(text("Canvas/quitQuestion/box/frame/question"),
            "Are you sure you want to leave Vure alone\nwith the monsters?");
  press("Canvas/quitQuestion/box/no");
  EXPECT_FALSE(shown("Canvas/quitQuestion/box"));
  EXPECT_TRUE(shown("Canvas/Resume")) << "back in the pause menu";

  press("Canvas/Quit");
  pressBack();
  EXPECT_FALSE(shown("Canvas/quitQuestion/box")) << "Escape closes the question";
  EXPECT_TRUE(shown("Canvas/Resume")) << "and only the question";

  press("Canvas/Quit");
  press("Canvas/quitQuestion/box/yes");
  for (int k = 0; k < 600 && engine.scenes().activeScene() == "level_1"; ++k) frames(1);
  EXPECT_NE(engine.scenes().activeScene(), "level_1");
}

// The first night says how to play until the first shot, and no other night does.
TEST_F(NightFeedback, TheFirstNightSaysHowToPlayUntilTheFirstShot) {
  open("level_1");
  EXPECT_FALSE(shown("Canvas/firstShotHint/note")) << "not before the night starts";
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  for (int k = 0; k < 600 && !scr_sceneManager::interactionOn; ++k) frames(1);
  frames(1);
  ASSERT_TRUE(shown("Canvas/firstShotHint/note"));
  EXPECT_EQ(text("Canvas/firstShotHint/note/label"), "TOUCH TO AIM AND FIRE");
  frames(60 * 10);
  EXPECT_TRUE(shown("Canvas/firstShotHint/note")) << "it waits for the shot, however long";
  engine.findWithTag("GameController")->getComponent<scr_levelStats>()->shotsFired = 1;
  frames(1);
  EXPECT_FALSE(shown("Canvas/firstShotHint/note"));
  frames(60);
  EXPECT_FALSE(shown("Canvas/firstShotHint/note")) << "gone for the rest of the night";

  store->saveInt(keys::currentLevel, 1);
  open("level_2");
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  for (int k = 0; k < 600 && !scr_sceneManager::interactionOn; ++k) frames(1);
  frames(2);
  EXPECT_FALSE(shown("Canvas/firstShotHint/note")) << "only the first night teaches this";
}

// The note that the Zs are her sleep comes once, on the first night played, for a few seconds.
TEST_F(NightFeedback, TheSleepNoteComesOnceEver) {
  startNight();
  frames(1);
  ASSERT_TRUE(shown("Canvas/sleepNote/note"));
  EXPECT_EQ(text("Canvas/sleepNote/note/label"), "THE Zs ARE VURE'S SLEEP.\nKEEP THE MONSTERS AWAY!");
  frames(60 * 7);
  EXPECT_FALSE(shown("Canvas/sleepNote/note")) << "a few seconds, not the whole night";
  scr_sceneManager::GameStart = false;
  startNight();
  frames(60);
  EXPECT_FALSE(shown("Canvas/sleepNote/note")) << "once is enough";
}

}  // namespace
