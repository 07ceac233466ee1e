#pragma once
// The game's platform, headless, on an in-memory store, for benchmarks that run real scenes.
#include <filesystem>
#include <memory>

#include "App.h"
#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"

inline constexpr double kFrame = 1.0 / 60;

// The game running headless; the autoplay bot plays when asked.
struct Game {
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Engine engine;
  eng::Saves saves{*store};
  std::unique_ptr<dreamguard::Platform> platform;

  explicit Game(bool autoplay) {
    static bool registered = false;
    if (!registered) dreamguard::registerAllTypes();
    registered = true;
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    eng::setComposedDir(DREAMGUARD_COMPOSED_DIR);  // as the game loads: from the build's composed forms
    eng::Random::seed(1);
    engine.addSystem(&saves);
    dreamguard::Options o;
    o.headless = true;
    o.offline = true;
    if (autoplay) o.autoplay = dreamguard::AutoplayMode::Play;
    platform = std::make_unique<dreamguard::Platform>(o, engine, std::filesystem::temp_directory_path());
    engine.scenes().setBuilder(eng::makeSceneBuilder());
  }
  ~Game() {
    engine.shutdown();
    platform.reset();
  }
};
