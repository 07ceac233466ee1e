/*
 * Runs a toy manager over plain named objects in a bare engine and checks which of them are active
 * as a night goes by. The fixture stores toy 7 as the selected one and builds the figures, flashes
 * and manager; the test then moves the night on through the static GameStart and won flags. Time
 * passes only through fixed engine ticks, so each check falls at a known moment.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"
#include "game/toys/RegisterToys.h"
#include "game/toys/scr_heroFlash.h"
#include "game/toys/scr_heroManager.h"

// A level's toys: the twelve seated figures, the twelve playable ones and the two flashes
// playing the real flash animations.
class HeroManager : public ::testing::Test {
 protected:
  HeroManager() {
    registerToyTypes();
    eng::registerAnimTypes();
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    // These flags are static and outlive a fixture, so a value left by an earlier test would start
    // this night in the wrong phase.
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
    store->saveInt(keys::selectedHero, 7);
    for (const char* name : scr_heroManager::kSeatedNames) seated.push_back(&engine.createObject(name));
    for (int k = 0; k < scr_heroManager::kToys; ++k)
      playable.push_back(&engine.createObject("player_" + std::string(scr_heroManager::kSeatedNames[k])));
    entry = &flash("FlashIn", "hero_flash");
    exit = &flash("FlashOut", "hero_vanish");
    auto& m = engine.createObject("Toys").addComponent<scr_heroManager>();
    // List order matters: index 7 must be the same toy in both lists, matching the stored
    // selection.
    m.heros = playable;
  }
  ~HeroManager() override {
    engine.shutdown();
    scr_sceneManager::GameStart = scr_sceneManager::won = false;
  }

  eng::GameObject& flash(const char* name, const char* tag) {
    eng::GameObject& o = engine.createObject(name);
    o.setTag(tag);
    o.addComponent<scr_heroFlash>();
    o.addComponent<eng::Animator>().controller =
        eng::Assets::instance().get<eng::AnimatorController>("hero_flash");
    return o;
  }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
    // tick: 1.4 s gives 84 ticks.
    for (int n = static_cast<int>(s * 60 + 0.5); n > 0; --n) engine.tick(1.0 / 60);
  }
  static std::vector<int> shown(const std::vector<eng::GameObject*>& objs) {
    std::vector<int> out;
    for (size_t k = 0; k < objs.size(); ++k)
      if (objs[k]->activeSelf()) out.push_back(static_cast<int>(k));
    return out;
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  std::vector<eng::GameObject*> seated, playable;
  eng::GameObject *entry = nullptr, *exit = nullptr;
};

TEST_F(HeroManager, SeatedBeforeStartPlayableAfterAndSeatedAgainAfterTheNight) {
  // Waiting twice the 2.5 s swap time shows that the countdown does not run before GameStart.
  seconds(5);
  EXPECT_EQ(shown(seated), std::vector<int>{7});
  EXPECT_TRUE(shown(playable).empty()) << "never shown while the start button is not pressed";
  EXPECT_FALSE(entry->activeSelf());
  EXPECT_FALSE(exit->activeSelf());

  scr_sceneManager::GameStart = true;
  seconds(1.4);
  EXPECT_TRUE(shown(playable).empty());
  EXPECT_FALSE(entry->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(entry->activeSelf()) << "the entry flash comes at 1.5 s";
  // 1.4 + 0.2 + 1.2 puts this check at 2.8 s after the start, past the swap.
  seconds(1.2);
  EXPECT_EQ(shown(playable), std::vector<int>{7});
  EXPECT_TRUE(shown(seated).empty()) << "the seated toy goes at 2.5 s";
  EXPECT_FALSE(entry->activeSelf()) << "the flash removed itself";

  scr_sceneManager::won = true;
  seconds(1.2);
  EXPECT_EQ(shown(playable), std::vector<int>{7});
  // The swap back must fall between 1.2 s and 2.2 s after the win.
  seconds(1.0);
  EXPECT_TRUE(shown(playable).empty());
  EXPECT_EQ(shown(seated), std::vector<int>{7});
  EXPECT_FALSE(exit->activeSelf());

  // Both flags are still true here, so a sequence that could repeat would show.
  seconds(5);
  EXPECT_EQ(shown(seated), std::vector<int>{7});
  EXPECT_TRUE(shown(playable).empty()) << "the flashes play once per scene";
}
