// Drawing a 1920 x 1080 off-screen frame (the headless screenshot path): room-sized and
// monster-sized sprites upright, mirrored and turned, some across the edges.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace {

// Draws one large sprite and 40 small ones per frame into an off-screen target, with the benchmark
// argument choosing their orientation. The art is generated here as SVG text, so no content files
// are needed, and both sprites are made once, before the timed loop.
std::shared_ptr<eng::Sprite> art(const char* name, int w, int h) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                    "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
                    "\" height=\"" + std::to_string(h) +
                    "\" rx=\"20\" fill=\"#5a3fb0\" stroke=\"#1a1238\" stroke-width=\"12\"/></svg>";
  return eng::Sprite::fromMemory(name, svg, eng::Sprite::Format::Svg);
}

// kind 0: upright, 1: mirrored, 2: turned by 20 degrees.
void BM_SoftwareFrame(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  auto target = eng::createOffscreenBackend(1920, 1080);
  auto room = art("room", 1778, 1000), monster = art("monster", 160, 160);
  // Only one of turn and mirror is active in a run: r is nonzero for kind 2 alone, m is -1 for
  // kind 1 alone.
  const float k = 108, r = kind == 2 ? 20 * eng::kDegToRad : 0, m = kind == 1 ? -1.f : 1.f;
  auto place = [&](float scale, float x, float y) {
    // The minus on the last scale term flips y; upright gives 108, 0, 0, -108.
    return eng::Affine2{
        m * scale * std::cos(r), scale * std::sin(r), m * scale * std::sin(r), -scale * std::cos(r), x, y};
  };
  for (auto _ : state) {
    target->beginFrame(eng::Color::black());
    target->drawSprite(*room, place(k, 960, 540), eng::Color::white());
    // x runs from -60 to 1968, so the first and last are centred outside the 1920 wide frame and
    // need clipping. Alpha 0.9 makes them blend with what is beneath.
    for (int i = 0; i < 40; ++i)
      target->drawSprite(
          *monster, place(k, -60.f + 52.f * static_cast<float>(i), 200.f + 17.f * static_cast<float>(i % 40)),
          eng::Color{1, 1, 1, 0.9f});
    benchmark::DoNotOptimize(target.get());
  }
  state.counters["sprites"] = 41;
}
BENCHMARK(BM_SoftwareFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgNames({"upright0_mirrored1_turned2"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
