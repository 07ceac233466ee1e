#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RegisterRender.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/RegisterMonsters.h"
#include "game/powerups/RegisterPowerUps.h"
#include "game/ui/audio/RegisterAudioLibraries.h"
#include "game/ui/present/RegisterPresentation.h"
#include "game/monsters/scr_ghost_main.h"
#include "game/monsters/scr_objectPooler.h"

// The run controller as monsters see it: only its kill count and the run flags. The real one
// drives a whole night, which these tests keep out of the way.
class QuietSceneManager : public scr_sceneManager {
 public:
  // The empty bodies keep the real controller's code from running, so the run flags change only
  // when a test sets them.
  void onCreate() override {}
  void onStart() override {}
  void onFrame() override {}
  void onDisable() override {}
};

// A level with the controller, the child at (0, -4) and a pool; frames at 60 per second.
class MonsterTest : public ::testing::Test {
 protected:
  MonsterTest() {
    eng::registerPhysicsTypes();
    eng::registerRenderTypes();
    eng::registerAudioTypes();
    registerAudioLibraryTypes();  // the prefabs carry sound effects
    registerMonsterTypes();
    registerPowerUpTypes();       // floaters carry the power-up carrier's tint
    registerPresentationTypes();  // a kill's multiplier text sets its drawing order
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    eng::Random::seed(11);
    scr_sceneManager::GameStart = true;
    scr_sceneManager::interactionOn = true;
    scr_sceneManager::won = false;
    scr_sceneManager::lost = false;
    scr_sceneManager::slowmoSettings = 1;
  }
  ~MonsterTest() override {
    scr_sceneManager::won = false;
    scr_sceneManager::lost = false;
    scr_sceneManager::slowmoSettings = 1;
  }

  // The room's floor, where spiders land and crawlers walk.
  void addFloor() {
    eng::Staging st(engine);
    eng::GameObject& floor = st.create("floor");
    floor.setTag("room");
    floor.transform().setPosition({0, -4.5f, 0});
    floor.addComponent<eng::BoxCollider2D>().size = {20, 1.5f};
    engine.commit(st);
  }

  // Controller and child, then the pool with the given entries.
  void makeLevel(std::vector<scr_objectPooler::Pool> pools, bool childCollider = false) {
    eng::Staging st(engine);
    eng::GameObject& gc = st.create("sceneManager");
    gc.setTag("GameController");
    stats = &gc.addComponent<scr_levelStats>();
    manager = &gc.addComponent<QuietSceneManager>();
    eng::GameObject& baby = st.create("Baby");
    baby.setTag("sleepingBaby");
    baby.transform().setPosition({0, -4, 0});
    if (childCollider) {
      auto& c = baby.addComponent<eng::CircleCollider2D>();
      c.isTrigger = true;
      c.radius = 1;
    }
    child = &baby;
    eng::GameObject& p = st.create("Pool");
    pool = &p.addComponent<scr_objectPooler>();
    // The entries are handed over before the commit, so the pool has them when it comes alive.
    pool->pools = std::move(pools);
    engine.commit(st);
  }

  static scr_objectPooler::Pool entry(std::string tag, std::string prefab, int size) {
    return {std::move(tag), std::move(prefab), size};
  }
  // The floater kinds and the effects their deaths need.
  static std::vector<scr_objectPooler::Pool> floaterPools(int floaters = 4) {
    return {entry("ghost_floater", "monsters/floater", floaters), entry("ps_floater", "fx/ps_floater", 4),
            entry("puff", "fx/puff", 4), entry("textPoint", "fx/textPoint", 4)};
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(1.0 / 60);
  }
  // Rounds to the nearest whole frame: 0.98 s is 58.8 frames and becomes 59. Without the half it
  // would be cut to 58.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  scr_ghost_main& spawnFloater(eng::Vec3 at, const std::string& tag = "ghost_floater") {
    eng::GameObject* o = pool->SpawnFromPool(tag, at, 0);
    // A null here means that the pool gave nothing for this tag; throwing names the tag instead of
    // crashing on the next line.
    if (!o) throw std::runtime_error("no " + tag);
    return *o->getComponent<scr_ghost_main>();
  }
  int activeCount(const std::string& tag) {
    int n = 0;
    for (eng::GameObject* o : pool->poolDictionary.at(tag)) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  eng::GameObject* firstActive(const std::string& tag) {
    for (eng::GameObject* o : pool->poolDictionary.at(tag))
      if (o->activeSelf()) return o;
    return nullptr;
  }

  // Monsters read the save (the toy, the night); this one lives in memory.
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  eng::PhysicsWorld physics{engine};
  scr_levelStats* stats = nullptr;
  scr_sceneManager* manager = nullptr;
  eng::GameObject* child = nullptr;
  scr_objectPooler* pool = nullptr;
};
