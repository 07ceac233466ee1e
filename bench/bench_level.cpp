// A real level as the game runs it headless: loading "level_7" from its scene file to the end of
// its first frame, and the autoplay bot playing it (simulated seconds per wall second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "App.h"
#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"

namespace {

constexpr const char* kLevel = "level_7";
constexpr double kFrame = 1.0 / 60;

// The game's platform, headless, on an in-memory store; the bot plays when asked.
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

void BM_LoadLevel(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) {
    game.engine.scenes().loadNow(kLevel);
    game.engine.tick(kFrame);
  }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

// One iteration is one simulated second; a night that ends starts again.
void BM_AutoplayLevel(benchmark::State& state) {
  Game game(true);
  game.engine.scenes().loadNow(kLevel);
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < 60; ++f) game.engine.tick(kFrame);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += 60 * kFrame;
    if (game.engine.scenes().activeScene() != kLevel) {
      state.PauseTiming();
      game.engine.scenes().loadNow(kLevel);
      state.ResumeTiming();
    }
  }
  state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
