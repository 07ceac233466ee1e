#include <string>

#include <gtest/gtest.h>

#include "StateFixture.h"
#include "engine/core/Transform.h"
#include "game/state/dummyScript.h"
#include "game/ui/shell/RegisterHomeShell.h"
#include "game/ui/shell/scr_UIGAMEData.h"

namespace {

// The settings screen: a reset button, and the confirmation (message, yes, no) whose own
// controls carry instances marked as cancel buttons.
void stageSettings(eng::Staging& st) {
  stageGameData(st);
  eng::GameObject& message = st.create("ResetText");
  eng::GameObject& yes = st.create("Yes");
  eng::GameObject& no = st.create("No");
  // The three instances share one message and one pair of buttons and differ only in the cancel
  // flag. Yes and No carry instances themselves, so showing the confirmation also enables two of
  // these components.
  auto wire = [&](eng::GameObject& o, bool cancel) {
    auto& c = o.addComponent<scr_UIGAMEData>();
    c.cancelButton = cancel;
    c.text = &message;
    c.button1 = &yes;
    c.button2 = &no;
  };
  wire(st.create("ResetButton"), false);
  wire(yes, true);
  wire(no, true);
}

}  // namespace

class ProgressReset : public StateTest {
 protected:
  ProgressReset() {
    registerHomeShellTypes();  // the reset control belongs to the settings screen
    scenes["settings"] = stageSettings;
    engine.scenes().loadNow("settings");
    frames(1);  // first tick
    freshGame = store->toJson();
  }

  eng::GameObject& resetButton() { return *engine.find("ResetButton"); }
  // Buttons call their operation by name, as the scene binds them.
  void press(const char* object, const char* op) { engine.find(object)->sendMessage(op); }
  // A null result from find counts as hidden. Yes and No are compared with the message, so a
  // half-shown confirmation fails the test that asked.
  bool confirmationShown() {
    bool message = engine.find("ResetText") != nullptr;
    EXPECT_EQ(engine.find("Yes") != nullptr, message);
    EXPECT_EQ(engine.find("No") != nullptr, message);
    return message;
  }
  // The values differ from a fresh game's, for example moral 2 against 4 and level_1 2 against -1,
  // so a key the reset misses shows up in the JSON comparison.
  void makeProgress() {
    store->saveInt("level_0", 3);
    store->saveInt("level_1", 2);
    store->saveInt("level_2", 0);
    store->saveInt("currentLevel", 2);
    store->saveInt("coinCount", 5000);
    store->saveInt("medals_3", 1);
    store->saveInt("hero_1", 1);
    store->saveInt("selectedHero", 1);
    store->saveInt("moral", 2);
    store->saveInt("checkpoint_1", 3);
    store->saveBool("pu_slomo", true);
    store->saveInt("allStar", 1);
  }

  std::string freshGame;
};

TEST_F(ProgressReset, ConfirmationStartsHiddenAndOnlyItsOwnControlsKeepItShown) {
  EXPECT_FALSE(confirmationShown());
  press("ResetButton", "ResetNowInitiate");
  EXPECT_TRUE(confirmationShown()) << "enabling the confirmation's own controls must not hide it";
  frames(2);
  EXPECT_TRUE(confirmationShown());

  // The reset button's screen is re-opened: its instance hides the confirmation again.
  eng::GameObject& button = resetButton();
  button.setActive(false);
  button.setActive(true);
  EXPECT_FALSE(confirmationShown());
}

TEST_F(ProgressReset, CancellingChangesNothingInTheStore) {
  makeProgress();
  const std::string before = store->toJson();
  // The confirmation has to be opened first: press dereferences what find returns, and No can't be
  // found while it is hidden.
  press("ResetButton", "ResetNowInitiate");
  press("No", "ResetCancelled");
  EXPECT_FALSE(confirmationShown());
  // Gives a late write or a scene load time to happen before the store is compared.
  frames(2);
  EXPECT_EQ(store->toJson(), before);
  EXPECT_EQ(engine.scenes().activeScene(), "settings");
}

TEST_F(ProgressReset, ConfirmingLeavesAFreshGameAndReloadsTheScene) {
  makeProgress();
  scr_gameData* gd = scr_gameData::instance();
  gd->ShowStats();
  gd->FindCurrentLevel();
  // Kept for its address alone; the object must not be used once the scene has been reloaded.
  eng::GameObject* oldButton = &resetButton();
  press("ResetButton", "ResetNowInitiate");
  press("Yes", "ResetButtonPressed");

  // At once, not only after the reload: the rest of this frame reads the store too.
  EXPECT_EQ(store->toJson(), freshGame);
  // The game data object outlives the reload, so its fields must be reset along with the store or
  // old progress would stay in memory.
  EXPECT_EQ(gd->coinCount, 0);
  EXPECT_EQ(gd->moralLevel, 4);
  EXPECT_EQ(gd->currentLevel, 0);
  EXPECT_EQ(gd->selectedHero, 0);

  frames(2);  // the reload, then the new scene's first tick
  EXPECT_EQ(engine.scenes().activeScene(), "settings");
  EXPECT_NE(&resetButton(), oldButton) << "the scene was loaded again";
  EXPECT_FALSE(confirmationShown());
  EXPECT_EQ(scr_gameData::instance(), gd);
  // The reloaded scene stages another GameData object, and the surviving one must remain the only
  // instance.
  EXPECT_EQ(engine.findObjectsOfType<scr_gameData>().size(), 1u);
  EXPECT_EQ(store->toJson(), freshGame);
  EXPECT_EQ(store->loadInt("level_0"), 0);
  EXPECT_EQ(store->loadInt("level_1"), -1);
  EXPECT_EQ(store->loadInt("hero_0"), 1);
  EXPECT_EQ(store->loadInt("hero_1"), -1);
  EXPECT_EQ(store->loadInt("moral"), 4);
  EXPECT_EQ(store->loadInt("coinCount"), 0);
  EXPECT_EQ(store->loadInt("medals_3"), -1);
  EXPECT_FALSE(store->exists("allStar"));
}

// The language is the player's choice, like the volumes kept beside the store: a reset keeps it.
TEST_F(ProgressReset, ConfirmingKeepsTheLanguage) {
  makeProgress();
  store->saveString("lan", "sp");
  press("ResetButton", "ResetNowInitiate");
  press("Yes", "ResetButtonPressed");
  frames(2);
  EXPECT_EQ(store->loadString("lan"), "sp");
  store->saveString("lan", "en");
  EXPECT_EQ(store->toJson(), freshGame) << "everything else starts again";
}

TEST_F(ProgressReset, ResetFromASceneWithoutGameDataStillRefillsTheStore) {
  // The game data lives on from an earlier scene; this one has only the settings controls.
  scenes["home"] = [](eng::Staging& st) {
    // There are no Yes and No objects here and button1 and button2 stay unset, so the reset has to
    // work without them.
    eng::GameObject& message = st.create("ResetText");
    auto& c = st.create("ResetButton").addComponent<scr_UIGAMEData>();
    c.text = &message;
  };
  ASSERT_TRUE(engine.scenes().load("home"));
  frames(2);
  makeProgress();
  resetButton().sendMessage("ResetButtonPressed");
  frames(1);
  EXPECT_EQ(engine.scenes().activeScene(), "home");
  EXPECT_EQ(store->toJson(), freshGame);
}

TEST(DummyScript, NudgesOnceAndTracksThePosition) {
  registerStateTypes();
  eng::Engine engine;
  eng::GameObject& o = engine.createObject("Layout");
  o.transform().setPosition({1, 2, 0});
  auto& d = o.addComponent<dummyScript>();
  d.applyVect = {0.5f, -1, 0};
  d.apply = true;
  engine.tick(0.02);
  // The nudge adds applyVect to the position: (1, 2) plus (0.5, -1) gives (1.5, 1). The flag then
  // clears itself, which is why the second tick moves nothing.
  EXPECT_EQ(o.transform().position(), (eng::Vec3{1.5f, 1, 0}));
  EXPECT_FALSE(d.apply);
  engine.tick(0.02);
  EXPECT_EQ(o.transform().position(), (eng::Vec3{1.5f, 1, 0}));
  EXPECT_EQ(d.currentVect, (eng::Vec3{1.5f, 1, 0}));
}
