// One frame over 2000 active components, each doing a little work in its hooks.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {
struct Drifter : eng::Component {
  float speed = 0.5f;
  void onPhysicsStep() override { speed *= 0.9999f; }
  void onFrame() override {
    auto p = transform().localPosition();
    p.x += speed * 0.016f;
    transform().setLocalPosition(p);
  }
};

void BM_FrameOver2000Components(benchmark::State& state) {
  eng::Engine engine;
  for (int i = 0; i < 1000; ++i) {
    std::string name = "o";
    name += std::to_string(i);  // not "o" + ...: g++ 12 warns falsely on that (-Wrestrict)
    auto& o = engine.createObject(name);
    o.addComponent<Drifter>();
    o.addComponent<Drifter>();
  }
  engine.tick(1.0 / 60);  // first ticks out of the way
  for (auto _ : state) engine.tick(1.0 / 60);
  state.counters["components"] = 2000;
}
BENCHMARK(BM_FrameOver2000Components)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
