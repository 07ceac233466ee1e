#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/level/flow/RegisterSceneFlow.h"
#include "game/level/scr_sceneManager.h"
#include "game/progress/RegisterProgress.h"
#include "game/state/RegisterState.h"
#include "game/ui/audio/RegisterAudioLibraries.h"

// An engine over an in-memory store, with input and the sound clock, and scenes made in code:
// each scene name maps to a function that stages its objects.
class FlowTest : public ::testing::Test {
 protected:
  using SceneFn = std::function<void(eng::Staging&)>;

  FlowTest() {
    registerStateTypes();
    registerSceneFlowTypes();
    registerProgressTypes();  // the story book the loading screen opens
    registerAudioLibraryTypes();
    eng::Random::seed(7);
    eng::Time::setScale(1);
    eng::Audio::setMasterVolume(1);
    resetRunFlags();
    engine.addSystem(&audio);
    engine.addSystem(input.get());
    engine.scenes().setBuilder([this](const std::string& name, eng::Staging& st) {
      auto it = scenes.find(name);
      if (it == scenes.end()) throw eng::SceneLoadError("no scene " + name);
      it->second(st);
    });
  }
  ~FlowTest() override {
    engine.shutdown();
    engine.removeSystem(input.get());
    engine.removeSystem(&audio);
    input.reset();
    eng::Time::setScale(1);
    eng::Audio::setMasterVolume(1);
    resetRunFlags();
  }

  static void resetRunFlags() {
    scr_sceneManager::GameStart = false;
    scr_sceneManager::interactionOn = false;
    scr_sceneManager::won = false;
    scr_sceneManager::lost = false;
  }

  void frames(int n) {
    // The step is fixed, so frames(30) is half a second of unscaled time on any machine.
    for (int i = 0; i < n; ++i) engine.tick(1.0 / 60);
  }
  void touchScreen() { input->push(eng::RawEvent::down(0, {100, 100})); }

  // A looping tone made in code, so the tests need no content.
  static std::shared_ptr<const eng::AudioClip> tone(const std::string& name, bool loop = false) {
    return eng::Audio::clips().add(name, std::vector<float>(44100 / 4, 0.1f), loop);
  }

  static eng::GameObject& textObject(eng::Staging& st, const std::string& name,
                                     eng::GameObject* parent = nullptr) {
    eng::GameObject& o = st.create(name, parent);
    o.addComponent<eng::Text>();
    return o;
  }

  // Declared before saves, which is built from it, and so destroyed after it.
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  std::map<std::string, SceneFn> scenes;
  eng::AudioSystem audio;
  eng::Engine engine;  // before the input system: it holds the engine
  std::unique_ptr<eng::InputSystem> input = std::make_unique<eng::InputSystem>(engine);
};
