// Frame cost of "test_monsters" as the game runs it headless, physics included: its spawners off,
// a fixed crowd of live monsters (a third crawlers on the floor, a third spiders hanging on their
// threads, a third helmeted floaters) and 10 tracers in flight. The crowd is sent again from the
// pool every two seconds, outside the timing, so its size holds. "us_per_monster" should stay
// flat from 15 to 240 monsters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/monsters/scr_planeSpawner.h"

namespace {

constexpr const char* kScene = "test_monsters";
constexpr int kTracers = 10;
constexpr int kFramesPerWave = 120;
const char* const kKinds[] = {"ghost_crawler", "ghost_spider", "floater_helmet"};

struct Crowd {
  Game game{false};
  scr_objectPooler* pool = nullptr;
  int size;

  explicit Crowd(int monsters) : size(monsters) {
    game.engine.scenes().loadNow(kScene);
    pool = scr_objectPooler::Instance;
    // Room for the whole crowd and what its deaths leave; the copies are made at the first tick.
    for (scr_objectPooler::Pool& p : pool->pools) {
      for (const char* kind : kKinds)
        if (p.tag == kind) p.size = monsters / 3 + 1;
      if (p.tag == "bullet1") p.size = kTracers;
    }
    for (auto* s : game.engine.findObjectsOfType<scr_ghostSpawner>()) s->gameObject().setActive(false);
    for (auto* s : game.engine.findObjectsOfType<scr_crawlerEggSpawner>()) s->gameObject().setActive(false);
    for (auto* s : game.engine.findObjectsOfType<scr_planeSpawner>()) s->gameObject().setActive(false);
    game.engine.tick(kFrame);
    wave();
  }

  // Everyone back in place: crawlers on the floor at the walls, spiders under the ceiling,
  // helmeted floaters across the top.
  void wave() {
    scr_sceneManager::won = scr_sceneManager::lost = false;
    if (auto* gc = game.engine.findWithTag("GameController"))
      if (auto* stats = gc->getComponent<scr_levelStats>()) stats->remainingHealth = stats->totalHealth;
    for (int i = 0; i < size; ++i) {
      const float k = static_cast<float>(i / 3) / static_cast<float>(size / 3 + 1);
      const float side = (i / 3) % 2 ? 1.f : -1.f;
      switch (i % 3) {
        case 0:
          scr_objectPooler::Spawn(kKinds[0], {side * (8.2f - 2.5f * k), -3.4f, 0}, side > 0 ? 180.f : 0.f);
          break;
        case 1:
          scr_objectPooler::Spawn(kKinds[1], {side * (2.5f + 5.5f * k), 4.6f, 0}, 0);
          break;
        default:
          scr_objectPooler::Spawn(kKinds[2], {side * 8 * k, 4.4f, 0}, 0);
          break;
      }
    }
  }

  // Tracers go up from the toy in a fan, as fast shooting sends them.
  void topUpTracers(int frame) {
    auto& tracers = pool->poolDictionary.at("bullet1");
    int live = 0;
    for (eng::GameObject* t : tracers) live += t->activeSelf() ? 1 : 0;
    for (int i = live; i < kTracers; ++i)
      scr_objectPooler::Spawn("bullet1", {-4, -3, 0}, 30.f + static_cast<float>((frame * 7 + i * 11) % 120));
  }
};

void BM_MonstersFrame(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  int frame = 0;
  double wall = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    crowd.topUpTracers(frame);
    crowd.game.engine.tick(kFrame);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (++frame % kFramesPerWave == 0) {
      state.PauseTiming();
      crowd.wave();
      state.ResumeTiming();
    }
  }
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["us_per_monster"] = wall / frames / static_cast<double>(state.range(0)) * 1e6;
}
BENCHMARK(BM_MonstersFrame)->Arg(15)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
