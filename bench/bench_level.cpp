// A real level as the game runs it headless: loading "level_7" from its scene file to the end of
// its first frame (again, and the first time in a run), and the autoplay bot playing it
// (one iteration is one simulated second, so 1 s / CPU time is the times-real-time figure).
#include <benchmark/benchmark.h>

#include <chrono>

#include "HeadlessGame.h"
#include "game/level/scr_sceneManager.h"

namespace {

constexpr const char* kLevel = "level_7";
constexpr const char* kTitle = "01_home";
constexpr const char* kHome = "03_home_2";
constexpr int kLongestNight = 60 * 60 * 12;  // frames; a night that has not ended by then is cut short

void BM_LoadLevel(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) {
    game.engine.scenes().loadNow(kLevel);
    game.engine.tick(kFrame);
  }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

// The first load of a run: no art, sound, prefab or scene part read yet.
void BM_LoadLevelCold(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) {
    state.PauseTiming();
    game.engine.scenes().loadNow("smoke");
    game.engine.tick(kFrame);
    eng::Assets::instance().clearCache();
    eng::clearSceneDataCache();
    state.ResumeTiming();
    game.engine.scenes().loadNow(kLevel);
    game.engine.tick(kFrame);
  }
}
BENCHMARK(BM_LoadLevelCold)->Unit(benchmark::kMillisecond);

// The first home screen of a run, the worst frame of a campaign: only the title screen has been
// shown before it.
void BM_LoadHomeFirst(benchmark::State& state) {
  Game game(false);
  for (auto _ : state) {
    state.PauseTiming();
    eng::Assets::instance().clearCache();
    eng::clearSceneDataCache();
    game.engine.scenes().loadNow(kTitle);
    game.engine.tick(kFrame);
    state.ResumeTiming();
    game.engine.scenes().loadNow(kHome);
    game.engine.tick(kFrame);
  }
}
BENCHMARK(BM_LoadHomeFirst)->Unit(benchmark::kMillisecond);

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

// One iteration is the bot playing the night from its load to its end (what the instruction
// counts of scripts/benchmarks --callgrind divide by "night_sim_s").
void BM_LevelNight(benchmark::State& state) {
  Game game(true);
  double simulated = 0;
  int nights = 0;
  for (auto _ : state) {
    game.engine.scenes().loadNow(kLevel);
    int frames = 0;
    do {
      game.engine.tick(kFrame);
      ++frames;
    } while (!scr_sceneManager::won && !scr_sceneManager::lost && frames < kLongestNight);
    simulated += frames * kFrame;
    ++nights;
  }
  state.counters["night_sim_s"] = nights ? simulated / nights : 0;
}
BENCHMARK(BM_LevelNight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
