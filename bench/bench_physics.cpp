// Physics step and ray cost with a level-sized crowd: floaters (dynamic circles pushed every
// step), tracers (kinematic triggers) and the room's static walls.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Times a physics tick, and a single ray, against a room that Level fills once. Each floater
// carries a Push, which adds a force to its body every physics step and reverses it near the
// walls, so the crowd keeps moving. Tracers get one fixed velocity instead. Level runs a tick
// before timing begins; after that one benchmark keeps ticking, while the other leaves the crowd
// still and only casts rays.
struct Push : eng::Component {
  eng::Rigidbody2D* rb = nullptr;
  eng::Vec2 force;
  void onStart() override { rb = gameObject().getComponent<eng::Rigidbody2D>(); }
  void onPhysicsStep() override {
    // Turn back at the walls so the crowd stays in the room.
    eng::Vec2 p = transform().position().xy();
    // Between the limits the force is left alone: a floater past x = 8 gets -2 and keeps it until
    // it passes -8.
    if (p.x > 8 || p.x < -8) force.x = p.x > 0 ? -2.f : 2.f;
    if (p.y > 4 || p.y < -4) force.y = p.y > 0 ? -2.f : 2.f;
    rb->addForce(force);
  }
};

struct Level {
  eng::Engine engine;
  // Takes the engine, so it must stay declared after it: members are built in this order and
  // destroyed in reverse.
  eng::PhysicsWorld world{engine};

  Level(int floaters, int tracers) {
    world.setGravity({0, 0});
    auto wall = [&](eng::Vec2 pos, eng::Vec2 size) {
      auto& o = engine.createObject("wall");
      o.transform().setPosition(pos);
      o.addComponent<eng::BoxCollider2D>().size = size;
    };
    wall({0, 5}, {20, 0.5f});
    wall({0, -5}, {20, 0.5f});
    wall({-9, 0}, {0.5f, 10});
    wall({9, 0}, {0.5f, 10});
    for (int i = 0; i < floaters; ++i) {
      auto& o = engine.createObject("floater");
      // The 15 x 15 grid wraps, so with 400 floaters number 225 starts on top of number 0; 225 is
      // odd, so one of the two is a trigger.
      o.transform().setPosition(
          {-7.f + static_cast<float>(i % 15), -3.5f + 0.5f * static_cast<float>(i / 15 % 15)});
      o.addComponent<eng::Rigidbody2D>();
      auto& c = o.addComponent<eng::CircleCollider2D>();
      c.radius = 0.2f;
      c.isTrigger = i % 2 == 0;
      o.addComponent<Push>().force = {i % 3 == 0 ? 1.f : -1.f, i % 5 == 0 ? 1.f : -1.f};
    }
    for (int i = 0; i < tracers; ++i) {
      auto& o = engine.createObject("tracer");
      o.transform().setPosition({0, -4});
      // Must precede the velocity, which follows right(). Five tracers get 30, 54, 78, 102 and 126
      // degrees.
      o.transform().setRotation(30.f + 120.f * static_cast<float>(i) / static_cast<float>(tracers));
      auto& rb = o.addComponent<eng::Rigidbody2D>();
      rb.setType(eng::Rigidbody2D::BodyType::Kinematic);
      rb.setVelocity(o.transform().right() * 15.f);
      auto& c = o.addComponent<eng::BoxCollider2D>();
      c.size = {0.3f, 0.1f};
      c.isTrigger = true;
    }
    engine.tick(eng::Time::kFixedStep);
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) level.engine.tick(eng::Time::kFixedStep);
  state.counters["touching"] = static_cast<double>(level.world.touchingPairCount());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Args({20, 5})->Args({100, 20})->Args({400, 40})->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)), 0);
  float angle = 0;
  for (auto _ : state) {
    angle += 0.37f;
    // The added 0.1 keeps y above zero, so the ray always points up into the room and never has
    // zero length.
    auto hit = level.world.raycast({0, -4}, {std::cos(angle), std::fabs(std::sin(angle)) + 0.1f});
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_Raycast)->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
