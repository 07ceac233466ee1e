#include <string>

#include <gtest/gtest.h>

#include "engine/anim/RegisterAnim.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/RegisterUi.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"
#include "game/toys/RegisterToys.h"
#include "game/toys/scr_gunFire.h"

class ToyPrefabs : public ::testing::Test {
 protected:
  ToyPrefabs() {
    eng::registerRenderTypes();
    eng::registerPhysicsTypes();
    eng::registerUiTypes();
    eng::registerAnimTypes();
    registerToyTypes();
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }
  ~ToyPrefabs() override {
    engine.shutdown();
    scr_sceneManager::GameStart = false;
  }
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
};

TEST_F(ToyPrefabs, AllLoad) {
  for (const char* p : {"toys/toys", "fx/tracer_bullet1", "fx/bulletMark", "toys/clip_displays"})
    EXPECT_NO_THROW(eng::validatePrefab(p)) << p;
}

TEST_F(ToyPrefabs, TheSelectedToyComesInArmedWithItsStatistics) {
  store->saveInt(keys::selectedHero, 3);
  eng::instantiatePrefab(engine, "toys/toys");
  engine.tick(1.0 / 60);
  EXPECT_NE(engine.find("03_tiger"), nullptr);
  EXPECT_EQ(engine.findWithTag("gun"), nullptr) << "no playable toy before the start";
  scr_sceneManager::GameStart = true;
  for (int k = 0; k < 3 * 60; ++k) engine.tick(1.0 / 60);
  EXPECT_EQ(engine.find("03_tiger"), nullptr);
  eng::GameObject* gun = engine.findWithTag("gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->transform().root().gameObject().name(), "Toys");
  auto* fire = gun->getComponent<scr_gunFire>();
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->gunNumber, 3);
  EXPECT_EQ(fire->clipSize, 10);
  EXPECT_EQ(engine.findAllWithTag("gun").size(), 1u);
}
