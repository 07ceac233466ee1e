// Frame cost of the heaviest moment of the last night, headless, physics included: the boss in a
// battle phase throwing punches, a plane dropping passengers between its markers, two pushers
// walking boxes to the child, 40 other floaters, sticky bombs going off among them, and rays
// fired every frame. Whatever dies or arrives is sent again, so the crowd holds.
#include <memory>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/RegisterMonsters.h"
#include "game/powerups/RegisterPowerUps.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_bigMonster_move.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/monsters/scr_plane_pingPong.h"
#include "game/toys/RegisterToys.h"
#include "game/ui/audio/RegisterAudioLibraries.h"
#include "game/ui/present/RegisterPresentation.h"

namespace {

// Keeps the manager's type and static settings while emptying these four hooks, so their work
// stays out of the run. The BossNight constructor sets the static state by hand instead.
struct QuietSceneManager : scr_sceneManager {
  void onCreate() override {}
  void onStart() override {}
  void onFrame() override {}
  void onDisable() override {}
};

constexpr int kFloaters = 40;
constexpr int kRaysPerFrame = 6;

// The constructor builds the whole scene and frame() then advances it one step at a time. Member
// order matters: saves refers to store and world to engine, so each is built after, and destroyed
// before, what it refers to.
struct BossNight {
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  eng::PhysicsWorld world{engine};
  scr_objectPooler* pool = nullptr;
  scr_BigBoss_main* boss = nullptr;
  int frameNo = 0;

  // The object is only staged here; it joins the engine when the caller commits the staging.
  static eng::GameObject& solid(eng::Staging& st, const char* name, const char* tag, eng::Vec2 at,
                                eng::Vec2 size, bool trigger) {
    auto& o = st.create(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& c = o.addComponent<eng::BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
  }

  BossNight() {
    // Registration comes before any scene building, because the prefabs used below are made of
    // these component types.
    eng::registerPhysicsTypes();
    eng::registerRenderTypes();
    eng::registerAudioTypes();
    eng::registerAnimTypes();
    registerAudioLibraryTypes();
    registerToyTypes();
    registerMonsterTypes();
    registerPowerUpTypes();       // floaters carry the power-up carrier's tint
    registerPresentationTypes();  // a kill's multiplier text sets its drawing order
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    // A fixed seed gives each BossNight the same starting point in the random sequence, so runs
    // can be compared.
    eng::Random::seed(5);
    world.setGravity({0, -9.81f});
    // These are statics that outlive a BossNight, and the benchmark library may run the function
    // several times, so each build sets them again.
    scr_sceneManager::won = scr_sceneManager::lost = false;
    scr_sceneManager::GameStart = true;
    scr_sceneManager::slowmoSettings = 1;

    eng::Staging st(engine);
    auto& gc = st.create("sceneManager");
    gc.setTag("GameController");
    gc.addComponent<scr_levelStats>();
    gc.addComponent<QuietSceneManager>();
    auto& baby = solid(st, "Baby", "sleepingBaby", {0, -4.15f}, {3.6f, 1}, true);
    (void)baby;
    solid(st, "floor", "room", {0, -4.5f}, {20, 1.5f}, false);
    solid(st, "ceiling", "room", {0, 5.5f}, {20, 1}, false);
    for (float x : {-7.6f, 7.6f}) {
      auto& m = solid(st, "marker", "plane_pingPong", {x, 3.4f}, {0.3f, 1.6f}, true);
      m.addComponent<scr_plane_pingPong>().flipScale = x < 0 ? 1 : -1;
    }
    auto& p = st.create("Pool");
    pool = &p.addComponent<scr_objectPooler>();
    // The first name in a row is the key that SpawnFromPool and active() use. The floater row asks
    // for 50 copies, ten more than frame() keeps active.
    pool->pools = {{"ghost_floater", "monsters/floater", kFloaters + 10},
                   {"ps_floater", "fx/ps_floater", 12},
                   {"puff", "fx/puff", 16},
                   {"textPoint", "fx/textPoint", 4},
                   {"ghost_plane", "monsters/ghost_plane", 1},
                   {"ghost_plane_dead", "fx/ghost_plane_dead", 1},
                   {"bombPusher", "monsters/bombPusher", 2},
                   {"bombPusher_dead", "fx/bombPusher_dead", 2},
                   {"scary_box", "monsters/scary_box", 2},
                   {"bigPuff", "fx/bigPuff", 2},
                   {"sticky_bomb", "fx/sticky_bomb", 3},
                   {"bossPunch", "monsters/bossPunch", 4}};
    engine.commit(st);

    eng::GameObject& recess = engine.createObject("recess");
    recess.transform().setPosition({0, 1.2f, 0});  // already out: it fights from the first frame
    std::vector<eng::GameObject*> markers;
    // Five markers two units apart, at x = −4, −2, 0, 2 and 4, level with the recess.
    for (int i = 0; i < 5; ++i) {
      markers.push_back(&engine.createObject("bossMarker"));
      markers.back()->transform().setPosition({-4.f + 2.f * static_cast<float>(i), 1.2f, 0});
    }
    eng::GameObject& root = eng::instantiatePrefab(engine, "boss/bigBoss");
    root.transform().setLocalScale({0.8f, 0.8f, 1});
    // The markers and recess are handed over before the first tick, so the boss has them when it
    // first updates.
    auto* move = root.getComponent<scr_bigMonster_move>();
    move->marker = markers;
    move->recess = &recess;
    move->hiddenTime = 0;
    boss = root.getComponentInChildren<scr_BigBoss_main>(true);
    for (float& h : boss->bossHealth) h = 1e9f;  // it never loses a stage here
    engine.tick(1.0 / 60);
    for (int i = 0; i < kFloaters; ++i) spawnFloater();
    pool->SpawnFromPool("ghost_plane", {-6, 3.4f, 0}, 0);
    pool->SpawnFromPool("scary_box", {-5, -3.3f, 0}, 0);
    pool->SpawnFromPool("scary_box", {5, -3.3f, 0}, 0);
    pool->SpawnFromPool("bombPusher", {-7.5f, -3.2f, 0}, 0);
    pool->SpawnFromPool("bombPusher", {7.5f, -3.2f, 0}, 0);
  }

  // Braces evaluate left to right, so x is drawn before y and the random sequence is used in a
  // fixed order.
  void spawnFloater() {
    pool->SpawnFromPool("ghost_floater", {eng::Random::range(-8.f, 8.f), eng::Random::range(2.f, 4.5f), 0},
                        0);
  }
  // Walks every pooled copy under the tag, active or not, and the tag must be a key of the
  // dictionary. frame() calls this, so the scan is part of the measured time.
  int active(const char* tag) {
    int n = 0;
    for (eng::GameObject* o : pool->poolDictionary.at(tag)) n += o->activeSelf() ? 1 : 0;
    return n;
  }

  // Rays and bombs come before the tick and refills after it, so the counts include what died
  // during that tick. All of this is timed, not just the engine's share.
  void frame() {
    boss->bossBattleMode = true;  // a battle that never ends
    for (int r = 0; r < kRaysPerFrame; ++r) {
      // y stays 1 while x runs from −1 to 1, so the rays fan out up to 45 degrees to either side
      // of straight up.
      const eng::Vec2 dir{eng::Random::range(-1.f, 1.f), 1};
      if (auto hit = eng::Physics::raycast({-4, -3.5f}, dir, 20))
        if (hit->collider->gameObject().tag() == "ghost")
          hit->collider->gameObject().sendMessage("HitByRay", 0.05f);
    }
    // The count rises before the test, so the first bomb comes on call 40. The 240 settling calls
    // throw six.
    if (++frameNo % 40 == 0)  // a sticky bomb thrown up into the crowd
      pool->SpawnFromPool("sticky_bomb", {eng::Random::range(-6.f, 6.f), -3, 0},
                          eng::Random::range(60.f, 120.f));
    engine.tick(1.0 / 60);
    // If 37 floaters are still active, three are sent, which brings the crowd back to 40.
    const int missing = kFloaters - active("ghost_floater");
    for (int i = 0; i < missing; ++i) spawnFloater();
    if (active("ghost_plane") == 0) pool->SpawnFromPool("ghost_plane", {-6, 3.4f, 0}, 0);
    // Starting at the active count sends only the shortfall. With one left, i is 1 and the new
    // pusher enters from the right, whichever side the lost one came from; with none left, both
    // sides get one.
    for (int i = active("bombPusher"); i < 2; ++i)
      pool->SpawnFromPool("bombPusher", {i ? 7.5f : -7.5f, -3.2f, 0}, 0);
    for (int i = active("scary_box"); i < 2; ++i)
      pool->SpawnFromPool("scary_box", {i ? 5.f : -5.f, -3.3f, 0}, 0);
  }
};

void BM_BossNight(benchmark::State& state) {
  BossNight night;
  // 240 ticks of 1/60 s are four seconds of engine time. They and the constructor run outside the
  // measured loop.
  for (int i = 0; i < 240; ++i) night.frame();  // settle
  for (auto _ : state) night.frame();
  // Read once after the loop, so the counters add nothing to the frame time. The two active counts
  // describe the last frame only, and floaters shows whether the crowd held.
  state.counters["floaters"] = night.active("ghost_floater");
  state.counters["punches_thrown"] = night.boss->punchCount;
  state.counters["bombs"] = night.active("sticky_bomb");
}
// One iteration is one frame() call, so the reported time is microseconds per frame.
BENCHMARK(BM_BossNight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
