// What the night's screens hold on the real level scenes: the offline box, the held-back power-up
// bar of the tutorial night, the pictures fetched from the scene's corrections, the power-up video
// requester beside the slot flow, the carrier tint, the multiplier's drawing order; and the
// testers' level select.
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/powerups/scr_powerUpHolder.h"
#include "game/services/scr_ad_managerNew.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_fixesAndCorrections.h"
#include "game/toys/GunPowerUps.h"
#include "support/RealScenes.h"

namespace {

class NightScreens : public RealScenes {
 protected:
  eng::GameObject* any(const std::string& pathBelowCanvas) {
    eng::Transform* t = engine.find("Canvas")->transform().find(pathBelowCanvas);
    return t ? &t->gameObject() : nullptr;
  }
  void startAndWaitForTheToy() {
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
    for (int k = 0; k < 300 && !GunPowerUps::inPlay(engine); ++k) frames(1);
    frames(1);
  }
  float barScale() { return engine.find("Canvas/HUD/PowerUpMaster")->transform().localScale().x; }
};

// Every night has the box that says "offline": hidden at first, shown with its text when asked,
// gone again after 1.3 s.
TEST_F(NightScreens, EveryNightHasTheOfflineBox) {
  for (const char* scene : {"level_1", "level_8", "level_50"}) {
    SCOPED_TRACE(scene);
    open(scene);
    frames(1);
    eng::GameObject* box = engine.findIncludingInactive("offlineBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tag(), "offlineBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->activeInHierarchy()) << "hidden until asked for";
    box->setActive(true);
    frames(1);
    EXPECT_EQ(box->transform().find("label")->gameObject().getComponent<eng::Text>()->text,
              "It appears you are offline! Make sure you are connected to internet...");
    frames(60);  // 1 s
    EXPECT_TRUE(box->activeInHierarchy());
    frames(24);  // 1.4 s
    EXPECT_FALSE(box->activeInHierarchy());
  }
}

// Night 2 before its tutorial: the bar's entrance waits for the tutorial, so the slot cannot be
// met (or spent) before "TAP THE POWER-UP!"; the tutorial brings it in. Other nights it comes in
// by itself.
TEST_F(NightScreens, TheTutorialNightHoldsTheBarBackUntilTheTutorial) {
  store->saveInt(keys::currentLevel, 1);
  open("level_2");
  startAndWaitForTheToy();
  frames(120);
  EXPECT_FALSE(shown("Canvas/HUD/PowerUpMaster/oneSlot")) << "no slot to spend before the tutorial";
  EXPECT_EQ(barScale(), 0.0f) << "held back";
  engine.find("Canvas/HUD/PowerUpMaster")->sendMessage("ShowTutorNow");
  frames(120);
  EXPECT_TRUE(shown("Canvas/HUD/PowerUpMaster/oneSlot"));
  EXPECT_NEAR(barScale(), 1.0f, 0.01f);

  store->saveInt(keys::currentLevel, 2);
  open("level_3");
  frames(1);
  EXPECT_LT(barScale(), 0.5f) << "the bar comes in, it is not simply there";
  startAndWaitForTheToy();
  frames(120);
  EXPECT_NEAR(barScale(), 1.0f, 0.01f);
}

// The toy button of the end panels takes toy 1's picture from the scene's corrections, and the
// slot video's offline look from the same place.
TEST_F(NightScreens, TheCorrectionsSupplyTheKangarooAndTheOfflineLook) {
  store->saveInt(keys::selectedHero, 1);
  open("level_4");
  auto* fixes = const_cast<scr_fixesAndCorrections*>(scr_fixesAndCorrections::find(engine));
  ASSERT_NE(fixes, nullptr);
  ASSERT_NE(fixes->kangarooSprite, nullptr);
  fixes->kangarooSprite = eng::Sprite::load("toys/00_bear_face");  // a picture only the corrections hold now
  eng::GameObject* button = any("ui_gameWon/toyWon");
  eng::GameObject* panel = button->parent();
  panel->setActive(true);
  button->setActive(false);
  button->setActive(true);
  auto* circle = button->transform().find("circleImage")->gameObject().getComponent<eng::Image>();
  ASSERT_NE(circle->sprite, nullptr);
  EXPECT_EQ(circle->sprite->name(), "toys/00_bear_face");

  const std::string video = "startHolder/powerUpSlots/extraSlotPopUp/options/videoOption";
  eng::GameObject* option = any(video);
  option->setActive(false);
  option->setActive(true);  // offline (RealScenes reaches no network)
  EXPECT_EQ(any(video + "/icon")->getComponent<eng::Image>()->sprite, fixes->offlineGraphics);
  EXPECT_EQ(any(video + "/lightGreen_bg")->getComponent<eng::Image>()->sprite, fixes->OfflineGraphicsBG);
}

// The power-up video requester sits beside the slot flow's own: a slot video's result reaches
// both, the slot flow grants, and the requester, which asked for nothing, neither logs a grant
// nor shows an error.
TEST_F(NightScreens, ThePowerUpVideoRequesterBesideTheSlotFlowActsOnlyOnItsOwnRequests) {
  store->saveBool(keys::powerUpUi, true);
  store->saveInt(keys::currentLevel, 7);
  open("level_8");
  eng::GameObject* option = any("startHolder/powerUpSlots/extraSlotPopUp/options/videoOption");
  auto* requester = option->getComponent<scr_ad_managerNew>();
  ASSERT_NE(requester, nullptr);
  option->sendMessage("HonourAdReward");
  option->sendMessage("AdFailed");
  EXPECT_FALSE(engine.findIncludingInactive("somethingWrong")->activeInHierarchy());

  eng::LogCapture log;
  requester->RewardAdVideo("powerup");  // no service in the test: the request stays open
  EXPECT_TRUE(requester->expectingMessage);
  option->sendMessage("HonourAdReward");
  EXPECT_TRUE(log.contains("PowerUpGranted"));
  EXPECT_EQ(store->loadInt(keys::adForSlot), 0) << "the slot flow asked for nothing";
}

// Monsters carry the tint off: a floater is drawn as its art is, red only when a scene says it
// carries a power-up.
TEST_F(NightScreens, TheCarrierTintIsOffUnlessASceneSetsIt) {
  open("level_1");
  eng::GameObject& floater = eng::instantiatePrefab(engine, "monsters/floater");
  auto* holder = floater.getComponent<scr_powerUpHolder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->carryingPowerUp);
  EXPECT_EQ(floater.getComponent<eng::SpriteRenderer>()->color, eng::Color::white());
  floater.setActive(false);
  holder->carryingPowerUp = true;
  floater.setActive(true);
  EXPECT_EQ(floater.getComponent<eng::SpriteRenderer>()->color, (eng::Color{1, 0, 0, 1}));
}

// A kill's multiplier text is drawn above the bed, the child, the toy and the sleep display.
TEST_F(NightScreens, AKillsMultiplierTextShowsAboveTheBedAndTheChild) {
  open("level_3");
  eng::GameObject* text = engine.find("objectPooler")
                              ->getComponent<scr_objectPooler>()
                              ->SpawnFromPool("textPoint", {0, -3, 0}, 0);
  ASSERT_NE(text, nullptr);
  frames(1);
  const int order = text->getComponent<eng::TextRenderer>()->sortingOrder;
  for (const char* under : {"bed/bedFrame", "bed/sleepingBaby/vure", "healthZ/z1"})
    EXPECT_GT(order, engine.find(under)->getComponent<eng::SpriteRenderer>()->sortingOrder) << under;
  EXPECT_GT(order,
            engine.findIncludingInactive("badDream")->getComponent<eng::SpriteRenderer>()->sortingOrder);
}

// The testers' level select: each numbered button loads the night of its number.
TEST_F(NightScreens, TheTestersLevelSelectLoadsTheNightOfEachButton) {
  open("test_levels");
  for (int n : {1, 17, 50}) ASSERT_TRUE(shown(("Canvas/grid/level_" + std::to_string(n)).c_str())) << n;
  engine.find("Canvas/grid/level_17")->getComponent<eng::Button>()->Press();
  for (int k = 0; k < 600 && engine.scenes().activeScene() != "level_17"; ++k) frames(1);
  EXPECT_EQ(engine.scenes().activeScene(), "level_17");
  EXPECT_EQ(eng::Time::scale(), 1.0f);
}

// An empty label launches nothing.
TEST_F(NightScreens, ALevelButtonWithoutANumberLoadsNothing) {
  open("test_levels");
  eng::GameObject* number = engine.find("Canvas/grid/level_3/number");
  number->getComponent<eng::Text>()->text = "  ";
  eng::LogCapture log;
  engine.find("Canvas/grid/level_3")->getComponent<eng::Button>()->Press();
  frames(30);
  EXPECT_EQ(engine.scenes().activeScene(), "test_levels");
  EXPECT_TRUE(log.contains("no level number"));
}

}  // namespace
