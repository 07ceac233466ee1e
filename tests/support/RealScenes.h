#pragma once
// The game's real scenes, loaded as the executable loads them, over an in-memory store and an
// input system that tests push touches and keys into. Needs the dreamguard_runtime library.
#include <memory>

#include <gtest/gtest.h>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/ServiceHooks.h"
#include "game/state/scr_gameData.h"

class RealScenes : public ::testing::Test {
 protected:
  RealScenes() {
    dreamguard::registerAllTypes();
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    ServiceHooks::get() = ServiceHooks{};
    scr_gameData::internetStatus = false;
    eng::Time::setScale(1);
    engine.addSystem(input.get());
    engine.scenes().setBuilder(eng::makeSceneBuilder());
  }
  ~RealScenes() override {
    engine.shutdown();
    engine.removeSystem(input.get());
    input.reset();
    eng::Time::setScale(1);
    ServiceHooks::get() = ServiceHooks{};
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(1.0 / 60);
  }
  // Loads a scene and runs its first frame.
  void open(const char* scene) {
    engine.scenes().loadNow(scene);
    frames(1);
  }
  bool shown(const char* path) {
    auto* o = engine.find(path);
    return o && o->activeInHierarchy();
  }
  eng::GameObject* panel(const char* tag) {
    auto* o = engine.findWithTag(tag);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  // Ends the night in play, won or lost, accepting every reward dialog until its end panel shows;
  // false if it never does.
  bool endNightAcceptingRewards(bool won) {
    scr_sceneManager::GameStart = true;
    (won ? scr_sceneManager::won : scr_sceneManager::lost) = true;
    scr_sceneManager::interactionOn = false;
    const char* endPanel = won ? "ui_gameWon" : "ui_gameLost";
    for (int guard = 0; guard < 60 * 30 && !panel(endPanel); ++guard) {
      if (panel("ui_unlockables")) engine.find("Canvas/ui_unlockables/accept")->sendMessage("Press");
      frames(1);
    }
    return panel(endPanel) != nullptr;
  }
  void pressBack() {
    input->push(eng::RawEvent::simple(eng::RawEvent::Kind::Back));
    frames(1);
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  std::unique_ptr<eng::InputSystem> input = std::make_unique<eng::InputSystem>(engine);
};
