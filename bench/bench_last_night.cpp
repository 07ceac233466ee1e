// The last night as the game runs it headless, start to end: loading "level_50" and the autoplay
// bot playing it (the boss through its stages, its minions, punches and bombs) until the night is
// won or lost, with the toy a campaign has chosen by then (the starting toy loses it, and a lost
// night is not the one players spend their time in). One iteration is one whole night; "sim_s_per_wall_s" is
// simulated seconds per wall second over all of them.
#include <benchmark/benchmark.h>

#include <chrono>

#include "HeadlessGame.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

namespace {

constexpr const char* kLevel = "level_50";
constexpr int kLongestNight = 60 * 60 * 12;  // frames; a night that has not ended by then is cut short
constexpr int kCampaignToy = 7;              // what the bot holds when a campaign reaches the night

void BM_LastNight(benchmark::State& state) {
  Game game(true);
  game.store->saveInt(keys::hero(kCampaignToy), 1);
  game.store->saveInt(keys::selectedHero, kCampaignToy);
  double simulated = 0, wall = 0;
  int nights = 0, won = 0, cut = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.engine.scenes().loadNow(kLevel);
    int frames = 0;
    do {
      game.engine.tick(kFrame);
      ++frames;
    } while (!scr_sceneManager::won && !scr_sceneManager::lost && frames < kLongestNight);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += frames * kFrame;
    ++nights;
    won += scr_sceneManager::won ? 1 : 0;
    cut += frames >= kLongestNight ? 1 : 0;
  }
  state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
  state.counters["night_sim_s"] = nights ? simulated / nights : 0;
  state.counters["nights_won"] = won;
  state.counters["nights_cut"] = cut;
}
BENCHMARK(BM_LastNight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
