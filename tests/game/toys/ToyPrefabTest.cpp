/*
 * Checks that the toys' prefabs load from the content folder, that the toy saved as selected is
 * the one that comes into play, and that each playable toy carries exactly one gun of the expected
 * kind. The fixture registers the component types before a test builds a prefab from them, and
 * keeps saves in an in-memory store so that no saved progress is involved. The flags of
 * scr_sceneManager are static and outlive each engine, so they are reset around every test.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/RegisterAnim.h"
#include "engine/audio/Audio.h"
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
#include "game/monsters/RegisterMonsters.h"
#include "game/state/SaveKeys.h"
#include "game/toys/RegisterToys.h"
#include "game/toys/scr_gunBomb.h"
#include "game/toys/scr_gunBoomerang.h"
#include "game/toys/scr_gunFire.h"
#include "game/toys/scr_gunSuperHot.h"
#include "game/toys/scr_gun_laser.h"

class ToyPrefabs : public ::testing::Test {
 protected:
  ToyPrefabs() {
    eng::registerRenderTypes();
    eng::registerPhysicsTypes();
    eng::registerUiTypes();
    eng::registerAnimTypes();
    eng::registerAudioTypes();
    registerToyTypes();
    registerMonsterTypes();  // the reload pose brings its clip back with a shared small part
    eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
    scr_sceneManager::GameStart = scr_sceneManager::won = scr_sceneManager::lost = false;
  }
  // The body runs before the members are destroyed, so the engine shuts down while the store and
  // saves still exist.
  ~ToyPrefabs() override {
    engine.shutdown();
    scr_sceneManager::GameStart = false;
  }
  // The order of these members matters: saves is built on the store, so the store must be declared
  // first and is destroyed after it.
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
};

// EXPECT rather than ASSERT lets one broken prefab be reported without hiding the ones after it.
TEST_F(ToyPrefabs, AllLoad) {
  for (const char* p : {"toys/toys", "fx/tracer_bullet1", "fx/bulletMark", "toys/clip_displays",
                        "fx/boomerang", "fx/magic_shot", "fx/magic_shot_big"})
    EXPECT_NO_THROW(eng::validatePrefab(p)) << p;
}

TEST_F(ToyPrefabs, TheSelectedToyComesInArmedWithItsStatistics) {
  // Saved before the prefab is made, so the choice is already there when the toys look for it.
  store->saveInt(keys::selectedHero, 3);
  eng::instantiatePrefab(engine, "toys/toys");
  engine.tick(1.0 / 60);
  EXPECT_NE(engine.find("03_tiger"), nullptr);
  EXPECT_EQ(engine.findWithTag("gun"), nullptr) << "no playable toy before the start";
  scr_sceneManager::GameStart = true;
  // 180 ticks, three seconds, for the waiting toy to leave and the playable one to arrive.
  for (int k = 0; k < 3 * 60; ++k) engine.tick(1.0 / 60);
  EXPECT_EQ(engine.find("03_tiger"), nullptr);
  eng::GameObject* gun = engine.findWithTag("gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->transform().root().gameObject().name(), "Toys");
  auto* fire = gun->getComponent<scr_gunFire>();
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->gunNumber, 3);
  EXPECT_EQ(fire->clipSize, 10);
  // The lookup by tag above returns a single object, so a second armed toy would show only in this
  // count.
  EXPECT_EQ(engine.findAllWithTag("gun").size(), 1u);
}

// The kangaroo throws boomerangs, the elephant bombs, the owl fires the laser and the unicorn the
// magic gun; every other toy keeps the main gun with its own statistics. One gun per toy.
TEST_F(ToyPrefabs, EachToyCarriesItsGun) {
  // The position in this list is the toy's number: it picks the expected gun and is compared with
  // gunNumber for the main guns.
  const char* prefabs[] = {"00_bear",  "01_kangaroo", "02_monkey", "03_tiger",    "04_polar", "05_cow",
                           "06_bunny", "07_turtle",   "08_panda",  "09_elephant", "10_owl",   "11_unicorn"};
  enum Gun { Main, Boomerang, Bomb, Laser, Magic };
  const Gun expected[] = {Main, Boomerang, Main, Main, Main, Main, Main, Main, Main, Bomb, Laser, Magic};
  for (int toy = 0; toy < 12; ++toy) {
    eng::GameObject& t = eng::instantiatePrefab(engine, std::string("toys/") + prefabs[toy] + "_play");
    // Searched from this toy's own transform, because the toys of earlier rounds stay in the
    // engine and a search by tag could return one of their guns.
    eng::Transform* gunAt = t.transform().find("arm/gun");
    ASSERT_NE(gunAt, nullptr) << prefabs[toy];
    eng::GameObject& g = gunAt->gameObject();
    EXPECT_TRUE(g.compareTag("gun")) << prefabs[toy];
    // Each comparison adds 0 or 1, so the sum is the number of different gun types on the object.
    // The switch below then tells which one it is.
    const int guns =
        (g.getComponent<scr_gunFire>() != nullptr) + (g.getComponent<scr_gunBoomerang>() != nullptr) +
        (g.getComponent<scr_gunBomb>() != nullptr) + (g.getComponent<scr_gun_laser>() != nullptr) +
        (g.getComponent<scr_gunSuperHot>() != nullptr);
    EXPECT_EQ(guns, 1) << prefabs[toy];
    switch (expected[toy]) {
      case Main:
        // This case asserts where the others expect, since the next line dereferences the
        // component.
        ASSERT_NE(g.getComponent<scr_gunFire>(), nullptr) << prefabs[toy];
        EXPECT_EQ(g.getComponent<scr_gunFire>()->gunNumber, toy);
        break;
      case Boomerang:
        EXPECT_NE(g.getComponent<scr_gunBoomerang>(), nullptr) << prefabs[toy];
        break;
      case Bomb:
        EXPECT_NE(g.getComponent<scr_gunBomb>(), nullptr) << prefabs[toy];
        break;
      case Laser:
        EXPECT_NE(g.getComponent<scr_gun_laser>(), nullptr) << prefabs[toy];
        break;
      case Magic:
        EXPECT_NE(g.getComponent<scr_gunSuperHot>(), nullptr) << prefabs[toy];
        break;
    }
  }
}
