// Frame cost of a busy night, headless: a crowd of live floaters (60, 240, 480) drifting at the
// child through the pool, 10 tracers (kinematic trigger lines) crossing the room, and rays fired
// at the crowd every frame. Killed floaters and those that arrive are sent again from the pool,
// so the crowd keeps its size. "s_per_floater" is what the cost per monster grows by.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RegisterRender.h"
#include "game/RegisterGame.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/scr_ghost_main.h"
#include "game/monsters/scr_objectPooler.h"

namespace {

// Keeps the monsters' partner without running a whole night.
struct QuietSceneManager : scr_sceneManager {
  void onCreate() override {}
  void onStart() override {}
  void onFrame() override {}
  void onDisable() override {}
};

// Moves its line across the room and back.
struct Tracer : eng::Component {
  eng::Rigidbody2D* rb = nullptr;
  float speed = 6;
  void onStart() override { rb = gameObject().getComponent<eng::Rigidbody2D>(); }
  void onPhysicsStep() override {
    const float x = transform().position().x;
    if (x > 8) speed = -6;
    if (x < -8) speed = 6;
    rb->setVelocity({speed, 0});
  }
};

constexpr int kTracers = 10;
constexpr int kRaysPerFrame = 6;

struct Night {
  eng::Engine engine;
  eng::PhysicsWorld world{engine};
  scr_objectPooler* pool = nullptr;
  std::vector<scr_ghost_main*> floaters;

  explicit Night(int floaterCount) {
    eng::registerPhysicsTypes();
    eng::registerRenderTypes();
    eng::registerAudioTypes();
    registerGameTypes();
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    eng::Random::seed(3);
    world.setGravity({0, 0});
    scr_sceneManager::won = scr_sceneManager::lost = false;
    scr_sceneManager::slowmoSettings = 1;

    eng::Staging st(engine);
    auto& gc = st.create("sceneManager");
    gc.setTag("GameController");
    gc.addComponent<scr_levelStats>();
    gc.addComponent<QuietSceneManager>();
    auto& baby = st.create("Baby");
    baby.setTag("sleepingBaby");
    baby.transform().setPosition({0, -4, 0});
    auto& p = st.create("Pool");
    pool = &p.addComponent<scr_objectPooler>();
    pool->pools = {{"ghost_floater", "monsters/floater", floaterCount},
                   {"ps_floater", "fx/ps_floater", 12},
                   {"puff", "fx/puff", 12},
                   {"textPoint", "fx/textPoint", 4}};
    for (int i = 0; i < kTracers; ++i) {
      auto& o = st.create("tracer");
      o.transform().setPosition({-8.f + 1.6f * static_cast<float>(i), -3.f + 0.7f * static_cast<float>(i)});
      auto& rb = o.addComponent<eng::Rigidbody2D>();
      rb.bodyType = "kinematic";
      auto& c = o.addComponent<eng::BoxCollider2D>();
      c.size = {2.f, 0.08f};
      c.isTrigger = true;
      c.category = "shot";
      o.addComponent<Tracer>();
    }
    engine.commit(st);
    engine.tick(1.0 / 60);
    for (int i = 0; i < floaterCount; ++i) spawn();
    for (eng::GameObject* o : pool->poolDictionary.at("ghost_floater"))
      floaters.push_back(o->getComponent<scr_ghost_main>());
  }

  void spawn() {
    pool->SpawnFromPool("ghost_floater", {eng::Random::range(-8.f, 8.f), eng::Random::range(2.f, 4.5f), 0},
                        0);
  }

  const eng::CategoryMask shotHits = eng::CollisionCategories::mask({"monster", "pickup", "room", "default"});

  void frame() {
    // The gun: rays from the toy by the bed up into the crowd.
    for (int r = 0; r < kRaysPerFrame; ++r) {
      const eng::Vec2 dir{eng::Random::range(-1.f, 1.f), 1};
      if (auto hit = eng::Physics::raycast({0, -3.5f}, dir, shotHits, 20))
        if (hit->collider->gameObject().tag() == "ghost")
          hit->collider->gameObject().sendMessage("HitByRay", 0.05f);
    }
    engine.tick(1.0 / 60);
    // Keep the crowd: the dead and those that arrived come back from the pool.
    int missing = 0;
    for (scr_ghost_main* f : floaters) {
      if (!f->gameObject().activeSelf())
        ++missing;
      else if (f->transform().position().y < -2.5f)
        f->gameObject().setActive(false), ++missing;
    }
    for (int i = 0; i < missing; ++i) spawn();
  }
};

void BM_FloaterNight(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Night night(count);
  for (int i = 0; i < 120; ++i) night.frame();  // settle
  for (auto _ : state) night.frame();
  int live = 0;
  for (scr_ghost_main* f : night.floaters) live += f->gameObject().activeSelf() ? 1 : 0;
  state.counters["live_floaters"] = live;
  state.counters["s_per_floater"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FloaterNight)->Arg(60)->Arg(240)->Arg(480)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
