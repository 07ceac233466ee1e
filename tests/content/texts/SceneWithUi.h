#pragma once
// A real scene of the game loaded with the interface laid out, for content checks.
#include <memory>
#include <string>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "game/state/SaveKeys.h"
#include "game/state/ServiceHooks.h"

// One real scene over an in-memory store in a language, with the interface laid out as a window
// shows it.
struct SceneWithUi {
  SceneWithUi(const std::string& scene, const std::string& lan) {
    store->saveString(keys::lan, lan);
    engine.addSystem(&ui);
    engine.scenes().setBuilder(eng::makeSceneBuilder());
    engine.scenes().loadNow(scene);
    engine.tick(1.0 / 60);
  }
  ~SceneWithUi() {
    engine.removeSystem(&ui);
    engine.shutdown();
  }
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  eng::PhysicsWorld physics{engine};
  eng::UiSystem ui{engine};
};

inline void useRealContent() {
  dreamguard::registerAllTypes();
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  ServiceHooks::get() = ServiceHooks{};
}
