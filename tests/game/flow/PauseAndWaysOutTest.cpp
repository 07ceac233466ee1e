/*
 * Runs a level scene reduced to its canvas through pausing, resuming and every way out that the
 * level's buttons offer. Tests enter the level, set the static flags of scr_sceneManager to say
 * whether the night is running, won or lost, then press a control by calling its component.
 * Results are read from the time scale, the volume, the menu objects, the save store and the
 * active scene. The flags belong to no scene, so a test that enters the level repeatedly with an
 * ended night has to reset them between rounds.
 */
#include <functional>
#include <string>

#include "FlowFixture.h"
#include "game/level/flow/scr_backKey.h"
#include "game/level/flow/scr_heroSwitchButton.h"
#include "game/level/flow/scr_loadScene.h"
#include "game/level/flow/scr_pause.h"
#include "game/level/flow/scr_restartCurrentLevele.h"
#include "game/state/SaveKeys.h"

namespace {

// A level scene's canvas as the flow needs it: the ways out, the pause menu (hidden in the
// file, as content may have it), the cover, a pause-menu button and the toy-change button.
class LevelFlowTest : public FlowTest {
 protected:
  LevelFlowTest() {
    scenes["level_6"] = [this](eng::Staging& st) {
      // Counts how often the scene was built. A restart ends in a scene of the same name, so only
      // this number tells a reload from staying put.
      builds++;
      eng::GameObject& canvas = st.create("Canvas");
      canvas.addComponent<scr_loadScene>();
      canvas.addComponent<scr_pause>();
      // scr_pause has to be on the canvas already, since the back key gets its pointer from there.
      canvas.addComponent<scr_backKey>().pause = canvas.getComponent<scr_pause>();
      for (const char* n : scr_pause::kMenuNames) st.create(n, &canvas).setActive(false);
      st.create("Full Cover", &canvas);
      st.create("HomeButton", &canvas).addComponent<scr_restartCurrentLevele>();
      eng::GameObject& toy = st.create("ToyChange", &canvas);
      toy.addComponent<scr_heroSwitchButton>();
      st.create("click_feedback", &toy).setActive(false);
      st.create("circleImage", &toy);
    };
    scenes["02_loading"] = [](eng::Staging& st) { st.create("LoadingMarker"); };
    scenes["03_home_2"] = [](eng::Staging& st) { st.create("HomeMarker"); };
  }

  // The extra frame gives the components their first tick, which hides the cover among other
  // things.
  void enterLevel() {
    engine.scenes().loadNow("level_6");
    frames(1);
  }
  eng::GameObject& canvas() { return *engine.find("Canvas"); }
  scr_pause& pause() { return *canvas().getComponent<scr_pause>(); }
  scr_loadScene& ways() { return *canvas().getComponent<scr_loadScene>(); }
  // Looks below the canvas by transform, which also reaches hidden objects. The two checks below
  // use the result without a null test, so each menu name must exist on the canvas.
  eng::GameObject* menuObject(const char* name) {
    return canvas().transform().find(name) ? &canvas().transform().find(name)->gameObject() : nullptr;
  }
  bool menuShown() {
    for (const char* n : scr_pause::kMenuNames)
      if (!menuObject(n)->activeSelf()) return false;
    return true;
  }
  // Not the opposite of menuShown(): with only part of the menu up, both return false, so a
  // half-switched menu fails either expectation.
  bool menuHidden() {
    for (const char* n : scr_pause::kMenuNames)
      if (menuObject(n)->activeSelf()) return false;
    return true;
  }
  void runningNight() {
    scr_sceneManager::GameStart = true;
    scr_sceneManager::interactionOn = true;
  }

  int builds = 0;
};

TEST_F(LevelFlowTest, PauseStopsTimeAndResumeReopensInteraction) {
  enterLevel();
  EXPECT_TRUE(menuHidden());
  runningNight();

  pause().TogglePause();
  EXPECT_EQ(eng::Time::scale(), 0.0f);
  EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
  EXPECT_FALSE(scr_sceneManager::interactionOn);
  EXPECT_TRUE(menuShown());
  frames(3);  // frames still run while paused; the menu stays
  EXPECT_TRUE(menuShown());

  pause().TogglePause();
  EXPECT_EQ(eng::Time::scale(), 1.0f);
  EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
  EXPECT_TRUE(scr_sceneManager::interactionOn);
  EXPECT_TRUE(menuHidden());
}

TEST_F(LevelFlowTest, ResumingAnEndedNightKeepsInteractionClosed) {
  // Points at the two static flags in turn, so the same steps run once for a won and once for a
  // lost night.
  for (bool* ended : {&scr_sceneManager::won, &scr_sceneManager::lost}) {
    SCOPED_TRACE(ended == &scr_sceneManager::won ? "won" : "lost");
    enterLevel();
    runningNight();
    pause().TogglePause();
    *ended = true;
    pause().TogglePause();
    EXPECT_EQ(eng::Time::scale(), 1.0f);
    EXPECT_FALSE(scr_sceneManager::interactionOn);
    // Without this the won flag would still be set in the round that is meant to test only a lost
    // night.
    resetRunFlags();
  }
}

TEST_F(LevelFlowTest, ThePauseButtonDoesNothingOverAnEndedNightsPanel) {
  for (bool* ended : {&scr_sceneManager::won, &scr_sceneManager::lost}) {
    SCOPED_TRACE(ended == &scr_sceneManager::won ? "won" : "lost");
    for (float scale : {1.0f, 0.0f}) {  // the panel may have stopped time
      enterLevel();
      runningNight();
      *ended = true;
      scr_sceneManager::interactionOn = false;
      // With time already at 0, a toggle that took any stopped clock for its own pause would
      // resume and set 1. The scale must come out as it went in.
      eng::Time::setScale(scale);
      pause().TogglePause();
      EXPECT_TRUE(menuHidden());
      EXPECT_EQ(eng::Time::scale(), scale);
      resetRunFlags();
    }
  }
}

TEST_F(LevelFlowTest, BackKeyPausesOnlyANightInPlay) {
  enterLevel();
  // The event is only queued by push; the frame that follows lets the level act on it.
  auto back = [this] {
    input->push(eng::RawEvent::simple(eng::RawEvent::Kind::Back));
    frames(1);
  };
  back();  // not started yet
  EXPECT_EQ(eng::Time::scale(), 1.0f);
  EXPECT_TRUE(menuHidden());
  runningNight();
  back();
  EXPECT_EQ(eng::Time::scale(), 0.0f);
  EXPECT_TRUE(menuShown());
  back();  // only the menu's own resume control takes it down; there is none here
  EXPECT_EQ(eng::Time::scale(), 0.0f);
  // Resumes first, so the next press meets a clock at 1 and a hidden menu, and any change could
  // only come from that press.
  pause().TogglePause();
  scr_sceneManager::lost = true;
  back();  // the night has ended
  EXPECT_EQ(eng::Time::scale(), 1.0f);
  EXPECT_TRUE(menuHidden());
}

TEST_F(LevelFlowTest, LeavingTheAppPausesOnlyARunningNight) {
  enterLevel();
  engine.appPause(true);  // before the start button: nothing to protect
  EXPECT_EQ(eng::Time::scale(), 1.0f);
  EXPECT_TRUE(menuHidden());
  engine.appPause(false);

  runningNight();
  engine.appPause(true);
  EXPECT_EQ(eng::Time::scale(), 0.0f);
  EXPECT_FALSE(scr_sceneManager::interactionOn);
  EXPECT_TRUE(menuShown());
  // Unlike TogglePause(), which mutes, the pause made on leaving the app keeps the master volume
  // at 1.
  EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
  engine.appPause(false);  // coming back waits for the player
  EXPECT_EQ(eng::Time::scale(), 0.0f);

  pause().TogglePause();
  EXPECT_EQ(eng::Time::scale(), 1.0f);
  EXPECT_TRUE(scr_sceneManager::interactionOn);
}

TEST_F(LevelFlowTest, WaysOutLoadTheirSceneAndClearTheAdGrantsAsTheyShould) {
  struct Case {
    const char* name;
    std::function<void()> press;
    const char* scene;
    bool clearsGrants;
  };
  // The name passed in is not always the scene reached: LoadLevel("01_home") from a level is
  // expected to arrive at 03_home_2. Only the two restarts keep the grants.
  const Case cases[] = {
      {"next night", [this] { ways().LoadNextLevel(); }, "02_loading", true},
      {"home", [this] { ways().LoadLevel("01_home"); }, "03_home_2", true},
      {"pause menu home",
       [this] { engine.find("HomeButton")->getComponent<scr_restartCurrentLevele>()->LoadHome(); },
       "03_home_2", true},
      {"toy change",
       [this] { engine.find("ToyChange")->getComponent<scr_heroSwitchButton>()->OnHeroChangeButtonPress(); },
       "03_home_2", true},
      {"retry", [this] { ways().TrySameLevelAgain(); }, "level_6", false},
      {"pause menu restart",
       [this] { engine.find("HomeButton")->getComponent<scr_restartCurrentLevele>()->Restart(); }, "level_6",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterLevel();
    // Both grants start above 0, so a cleared one reads 0 and a kept one still shows its own
    // number.
    store->saveInt(keys::adForSlot, 2);
    store->saveInt(keys::adForReplay, 1);
    eng::Time::setScale(0);  // leaving from the pause menu
    int buildsBefore = builds;
    c.press();
    // Checked before any frame runs: the press itself must restart the clock, or the next scene
    // would begin frozen.
    EXPECT_EQ(eng::Time::scale(), 1.0f);
    // Some ways out load over several frames, so the scene is compared only after four.
    frames(4);
    EXPECT_EQ(engine.scenes().activeScene(), c.scene);
    EXPECT_EQ(store->loadInt(keys::adForSlot), c.clearsGrants ? 0 : 2);
    EXPECT_EQ(store->loadInt(keys::adForReplay), c.clearsGrants ? 0 : 1);
    // The scene name alone would also match if nothing had happened, so a restart must have built
    // the level exactly once more.
    if (std::string(c.scene) == "level_6") {
      EXPECT_EQ(builds, buildsBefore + 1);
    }
  }
}

TEST_F(LevelFlowTest, AsyncWayOutShowsTheCoverAndKeepsTheLevelRunningMeanwhile) {
  enterLevel();
  eng::GameObject* cover = &canvas().transform().find("Full Cover")->gameObject();
  EXPECT_FALSE(cover->activeSelf());  // hidden at first tick
  ways().LoadLevel("03_home_2");
  EXPECT_TRUE(cover->activeSelf());
  ways().Restart();  // a second press while leaving must not start a race
  frames(1);
  EXPECT_EQ(engine.scenes().activeScene(), "level_6");
  // Arriving at 03_home_2 rather than in a fresh level_6 shows that the first press won and
  // Restart() was ignored.
  frames(3);
  EXPECT_EQ(engine.scenes().activeScene(), "03_home_2");
}

TEST_F(LevelFlowTest, ReplayWithoutLossGivesBackMotivationAndMarksTheReplay) {
  enterLevel();
  // One point is given back, 2 to 3, and the replay mark goes from unset to 1.
  store->saveInt(keys::moral, 2);
  store->saveInt(keys::adForSlot, 3);
  ways().ReplayWithoutLoss();
  frames(1);
  EXPECT_EQ(engine.scenes().activeScene(), "level_6");
  EXPECT_EQ(store->loadInt(keys::moral), 3);
  EXPECT_EQ(store->loadInt(keys::adForReplay), 1);
  EXPECT_EQ(store->loadInt(keys::adForSlot), 3);  // a restart keeps the granted slot
}

TEST_F(LevelFlowTest, ToyChangeAsksHomeToOpenTheToyPanel) {
  enterLevel();
  auto* button = engine.find("ToyChange")->getComponent<scr_heroSwitchButton>();
  button->OnHeroChangeButtonPress();
  EXPECT_TRUE(store->loadBool(keys::changeHeroFromGame));
  EXPECT_TRUE(engine.find("ToyChange")->transform().find("click_feedback")->gameObject().activeSelf());
}

}  // namespace
