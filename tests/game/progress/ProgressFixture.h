#pragma once
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/level/scr_sceneManager.h"
#include "game/progress/RegisterProgress.h"
#include "game/progress/scr_ui_lineRender.h"
#include "game/state/SaveKeys.h"
#include "game/state/ServiceHooks.h"
#include "game/state/scr_DontDestroy.h"
#include "game/state/scr_gameData.h"
#include "game/ui/Translations.h"

// Stand-ins with the registered names and fields of partners from other folders, which the
// progress components reach by name.
struct FakeAnimate : eng::Component {
  bool zoom = false, twirl = false, specialArrival = false;
  static void describe(eng::TypeBuilder<FakeAnimate>& b) {
    b.field("zoom", &FakeAnimate::zoom)
        .field("twirl", &FakeAnimate::twirl)
        .field("specialArrival", &FakeAnimate::specialArrival);
  }
};

// One scene made in code over an in-memory store holding a fresh game's keys.
class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() {
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);  // the medal table
    registerProgressTypes();
    eng::ComponentTypes::global().add<FakeAnimate>("scr_ui_animate");
    ServiceHooks::get() = ServiceHooks{};
    scr_sceneManager::lost = false;
    for (const auto& k : keys::all()) {
      if (!k.createdAtFirstStart) continue;
      if (auto* i = std::get_if<int32_t>(&k.first))
        store->saveInt(k.name, *i);
      else if (auto* b = std::get_if<bool>(&k.first))
        store->saveBool(k.name, *b);
      else
        store->saveString(k.name, std::get<std::string>(k.first));
    }
    engine.scenes().setBuilder([this](const std::string&, eng::Staging& st) {
      auto& gc = st.create("GameController");
      gc.setTag("GameController");
      gc.addComponent<Translations>();
      if (build) build(st);
    });
  }
  ~ProgressTest() override {
    scr_sceneManager::lost = false;
    ServiceHooks::get() = ServiceHooks{};
  }

  // Stages the scene, loads it and runs its first frame.
  void load(std::function<void(eng::Staging&)> fn) {
    build = std::move(fn);
    engine.scenes().loadNow("progress_test");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(1.0 / 60);
  }

  static eng::GameObject& textObject(eng::Staging& st, const std::string& name,
                                     eng::GameObject* parent = nullptr) {
    auto& o = st.create(name, parent);
    o.addComponent<eng::Text>();
    return o;
  }
  static std::string textOf(eng::GameObject* o) { return o->getComponent<eng::Text>()->text; }
  // A level run controller with the given night, as level scenes carry it.
  static scr_sceneManager& levelController(eng::Staging& st, int levelNumber) {
    auto& o = st.create("sceneManager");
    auto& c = o.addComponent<scr_sceneManager>();
    c.levelNumber = levelNumber;
    return c;
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  std::function<void(eng::Staging&)> build;
  eng::Engine engine;
};
