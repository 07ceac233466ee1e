// Loading a scene of 2000 objects (file read, checks, build, commit with hooks).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"

namespace {
// Writes a scene file of 200 groups with 9 children each, 2000 objects in all, and times loading
// it. Each child has a Mover, whose describe() binds the field names used in the JSON to its
// members, so the two must change together. The type, content directory and scene builder are set
// up before the first load.
struct Mover : eng::Component {
  float speed = 0;
  eng::Vec2 direction;
  std::string label;
  eng::GameObject* partner = nullptr;
  static void describe(eng::TypeBuilder<Mover>& b) {
    b.field("speed", &Mover::speed).field("direction", &Mover::direction).field("label", &Mover::label);
    b.field("partner", &Mover::partner);
  }
};

std::filesystem::path writeScene() {
  auto dir = std::filesystem::temp_directory_path() / "dreamguard-bench-content";
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream f(dir / "scenes" / "big.json");
  f << "{\"objects\": [";
  for (int g = 0; g < 200; ++g) {
    if (g) f << ",";
    f << "{\"name\": \"group" << g << "\", \"children\": [";
    for (int i = 0; i < 9; ++i) {
      if (i) f << ",";
      // For g = 37 and i = 4 this gives tag t1, position [4, 7], speed 2 and partner /group37/o0;
      // o0 names itself as partner.
      f << "{\"name\": \"o" << i << "\", \"tag\": \"t" << (i % 3) << "\", \"position\": [" << i << ", "
        << g % 10 << "], \"components\": [{\"type\": \"bench.Mover\", \"fields\": {\"speed\": " << i * 0.5
        << ", \"direction\": [1, 0], \"label\": \"x\", \"partner\": \"/group" << g << "/o0\"}}]}";
    }
    f << "]}";
  }
  f << "]}";
  return dir;
}

void BM_LoadScene2000Objects(benchmark::State& state) {
  eng::ComponentTypes::global().add<Mover>("bench.Mover");
  auto dir = writeScene();
  eng::Assets::instance().setContentDir(dir);
  eng::Engine engine;
  engine.scenes().setBuilder(eng::makeSceneBuilder());
  for (auto _ : state) {
    engine.scenes().loadNow("big");
    // Without this the next iteration could reuse the parsed scene instead of reading the file.
    // Its own cost is part of the timing.
    eng::clearSceneDataCache();
  }
  state.counters["objects"] = static_cast<double>(engine.objectCount());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
