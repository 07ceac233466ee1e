/*
 * Builds a small checkpoint screen in code and checks what its first tick does to the store and to
 * the conclusion panel. Each test seeds the store, calls screen(), and then reads the results, so
 * the seeding has to come first. A checkpoint is taken when the pending mark equals a non-zero
 * night that the scene or, on the home screen, the store gives. Motivation then becomes 4 and is
 * stored under the week's index, the night divided by seven. The last two tests drive the
 * conclusion panel on its own, through showVal and its fade.
 */
#include <optional>

#include "ProgressFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/progress/scr_ui_cp_confirmButton.h"
#include "game/progress/scr_ui_cp_final.h"
#include "game/progress/scr_ui_cp_skip.h"

namespace {

// The checkpoint screen as the scenes place it: the choices under one root that the skip
// check may hide, the conclusion panel beside it under its own parent.
class CheckpointTest : public ProgressTest {
 protected:
  // levelNumber: a level scene's night; none: the home screen. The two first-tick steps may
  // come in either order: skipCheckLast puts the skip check after the confirmation.
  void screen(std::optional<int> levelNumber, bool skipCheckLast = false) {
    load([this, levelNumber, skipCheckLast](eng::Staging& st) {
      if (levelNumber) levelController(st, *levelNumber);
      auto& canvas = st.create("Canvas");
      root = &st.create("checkpointScreen", &canvas);
      // Here the skip check sits on the root and is added before the confirm button exists, which
      // gives the usual order of the two steps.
      if (!skipCheckLast) root->addComponent<scr_ui_cp_skip>().everythingElse = root;
      auto& holder = st.create("conclusionHolder", &canvas);
      blackBG = &st.create("blackBG", &holder);
      conclusion = &st.create("conclusion", &holder);
      blackScreen = &st.create("blackScreen", conclusion);
      blackScreen->addComponent<eng::Image>();
      // shownText() finds these by name under the conclusion and dereferences the result
      // unchecked, so the names here and in the tests must match.
      for (const char* n : {"text_checkpoint", "text_motivationEarned", "text_motivationRefill"})
        textObject(st, n, conclusion);
      finalPanel = &conclusion->addComponent<scr_ui_cp_final>();
      finalPanel->blackBG = blackBG;
      finalPanel->blackScreen = blackScreen;
      finalPanel->col1 = eng::Color::black();
      finalPanel->col2 = eng::Color::clear();

      confirm = &st.create("confirm", root);
      auto& c = confirm->addComponent<scr_ui_cp_confirmButton>();
      c.conclusion = conclusion;
      c.opt1 = &st.create("opt1", root);
      c.opt2 = &st.create("opt2", root);
      c.opt3 = &st.create("opt3", root);
      c.opt4 = &st.create("opt4", root);
      c.heading1 = &st.create("heading1", root);
      c.skipButton = &st.create("skip", root);
      c.extra1 = &st.create("extra1", root);
      c.extra2 = &st.create("extra2", root);
      // The confirm button is left out because it is an object of its own, which the first test
      // checks separately.
      controls = {c.opt1, c.opt2, c.opt3, c.opt4, c.heading1, c.skipButton, c.extra1, c.extra2};
      if (skipCheckLast) st.create("skipCheck", &canvas).addComponent<scr_ui_cp_skip>().everythingElse = root;
    });
  }
  // Reads the text's own flag, so the answer does not depend on whether the conclusion around it
  // is shown.
  bool shownText(const char* name) { return conclusion->transform().find(name)->gameObject().activeSelf(); }

  // These point into the scene built by the latest screen() call, and a test that calls it again
  // gets them all replaced.
  eng::GameObject *root = nullptr, *conclusion = nullptr, *blackBG = nullptr, *blackScreen = nullptr,
                  *confirm = nullptr;
  scr_ui_cp_final* finalPanel = nullptr;
  std::vector<eng::GameObject*> controls;
};

// Night 14 gives index 14 / 7 = 2, so checkpoint(2) receives the 4 and checkpoint(1) stays at 0.
// Motivation starts at 2 so that the refill shows as a change.
TEST_F(CheckpointTest, TheNightAfterAWonWeekRefillsMotivationAndStoresTheCheckpoint) {
  store->saveInt(keys::moral, 2);
  store->saveInt(keys::showCPSelection, 14);
  screen(14);

  EXPECT_EQ(store->loadInt(keys::moral), 4);
  EXPECT_EQ(store->loadInt(keys::checkpoint(2)), 4);
  EXPECT_EQ(store->loadInt(keys::checkpoint(1)), 0);
  EXPECT_EQ(store->loadInt(keys::showCPSelection), 0);
  EXPECT_TRUE(conclusion->activeInHierarchy());
  EXPECT_EQ(finalPanel->showVal, 4);
  // activeSelf() proves that the choices were switched off one by one; a hidden root alone would
  // leave these flags true.
  for (auto* o : controls) EXPECT_FALSE(o->activeSelf()) << o->name();
  EXPECT_FALSE(confirm->activeSelf());
  EXPECT_TRUE(shownText("text_checkpoint"));
  EXPECT_TRUE(shownText("text_motivationRefill"));
  EXPECT_FALSE(shownText("text_motivationEarned"));
}

TEST_F(CheckpointTest, NoPendingCheckpointOrAnotherNightChangesNothingButThePendingMark) {
  struct Case {
    const char* what;
    int pending;
    int levelNumber;
  };
  // The store outlives a screen, and the first tick clears the mark, so all four values are
  // written again before each of the six runs.
  for (bool skipCheckLast : {false, true})
    for (const Case& c : {Case{"another night", 7, 8}, Case{"a week start not after its week", 0, 7},
                          Case{"the first night", 0, 0}}) {
      SCOPED_TRACE(std::string(c.what) + (skipCheckLast ? ", skip check last" : ""));
      store->saveInt(keys::moral, 2);
      store->saveInt(keys::checkpoint(0), 3);
      store->saveInt(keys::checkpoint(1), 0);
      store->saveInt(keys::showCPSelection, c.pending);
      screen(c.levelNumber, skipCheckLast);

      EXPECT_EQ(store->loadInt(keys::moral), 2);
      EXPECT_EQ(store->loadInt(keys::checkpoint(0)), 3);
      EXPECT_EQ(store->loadInt(keys::checkpoint(1)), 0);
      EXPECT_EQ(store->loadInt(keys::showCPSelection), 0);
      EXPECT_FALSE(root->activeSelf());
      EXPECT_FALSE(conclusion->activeSelf());
    }
}

TEST_F(CheckpointTest, EitherOrderOfTheFirstTickStepsStoresTheCheckpoint) {
  store->saveInt(keys::moral, 1);
  store->saveInt(keys::showCPSelection, 7);
  screen(7, true);
  EXPECT_EQ(store->loadInt(keys::moral), 4);
  EXPECT_EQ(store->loadInt(keys::checkpoint(1)), 4);
  EXPECT_EQ(store->loadInt(keys::showCPSelection), 0);
  // The conclusion lies outside the screen's root, so the late skip check leaves it shown.
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(conclusion->activeInHierarchy());
}

TEST_F(CheckpointTest, TheHomeScreenTakesTheCheckpointOfTheNightItWouldLaunch) {
  store->saveInt(keys::moral, 1);
  store->saveInt(keys::currentLevel, 7);
  store->saveInt(keys::showCPSelection, 7);
  // With no level controller in the scene, the night comes from currentLevel, here 7, which
  // matches the pending mark.
  screen(std::nullopt);
  EXPECT_EQ(store->loadInt(keys::moral), 4);
  EXPECT_EQ(store->loadInt(keys::checkpoint(1)), 4);
  EXPECT_EQ(store->loadInt(keys::showCPSelection), 0);
  EXPECT_TRUE(conclusion->activeInHierarchy());
}

TEST_F(CheckpointTest, ConclusionTextsFollowShowVal) {
  store->saveInt(keys::showCPSelection, 7);
  screen(7);
  struct Case {
    int showVal;
    bool checkpoint, earned, refill;
  };
  // The values are not bit flags: 4 shows the checkpoint text together with the refill. Taking the
  // checkpoint has already left showVal at 4, so starting with 0 also proves that texts are
  // switched off again.
  for (const Case& c :
       {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, false, true, false},
        Case{3, true, true, false}, Case{4, true, false, true}}) {
    SCOPED_TRACE(c.showVal);
    finalPanel->showVal = c.showVal;
    frames(1);
    EXPECT_EQ(shownText("text_checkpoint"), c.checkpoint);
    EXPECT_EQ(shownText("text_motivationEarned"), c.earned);
    EXPECT_EQ(shownText("text_motivationRefill"), c.refill);
  }
}

TEST_F(CheckpointTest, ConclusionFadesOnlyAfterItsCueAndHidesAtTheEnd) {
  store->saveInt(keys::showCPSelection, 7);
  screen(7);
  auto* img = blackScreen->getComponent<eng::Image>();
  frames(30);
  // Half a second without StartDecent() leaves the colour at col1, so time alone does not start
  // the fade.
  EXPECT_EQ(img->color, eng::Color::black());

  finalPanel->StartDecent();
  frames(90);  // 1.5 s: the factor has passed 1
  EXPECT_NEAR(img->color.a, 0, 1e-4);

  finalPanel->CheckPoint_hideAll();
  EXPECT_FALSE(conclusion->activeInHierarchy());
  // blackBG is a sibling of the conclusion, so hiding the conclusion would not hide it too.
  EXPECT_FALSE(blackBG->activeSelf());
}

}  // namespace
