#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/state/RegisterState.h"
#include "game/state/ServiceHooks.h"
#include "game/state/scr_DontDestroy.h"
#include "game/state/scr_gameData.h"

// The keep-alive game data object as the scenes hold it.
inline eng::GameObject& stageGameData(eng::Staging& st) {
  eng::GameObject& o = st.create("GameData");
  o.setTag("gameData");
  o.addComponent<scr_DontDestroy>();
  o.addComponent<scr_gameData>();
  return o;
}

// An engine over an in-memory store, with scenes made in code: each scene name maps to a
// function that stages its objects.
class StateTest : public ::testing::Test {
 protected:
  using SceneFn = std::function<void(eng::Staging&)>;

  StateTest() {
    registerStateTypes();
    ServiceHooks::get() = ServiceHooks{};
    scr_gameData::internetStatus = false;
    scr_gameData::appAnalyticsAvailable = false;
    engine.scenes().setBuilder([this](const std::string& name, eng::Staging& st) {
      auto it = scenes.find(name);
      if (it == scenes.end()) throw eng::SceneLoadError("no scene " + name);
      it->second(st);
    });
  }
  ~StateTest() override { ServiceHooks::get() = ServiceHooks{}; }

  void frames(int n, double seconds = 0.02) {
    for (int i = 0; i < n; ++i) engine.tick(seconds);
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  std::map<std::string, SceneFn> scenes;
  eng::Engine engine;  // declared last, so it goes first: its shutdown still runs hooks that use the store
};
