#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Slider.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/RegisterMonsters.h"
#include "game/ui/audio/RegisterAudioLibraries.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/waves/RegisterWaves.h"
#include "game/waves/WaveScript.h"

// A night built in code: the spawners under "ghostPapa" (their own timers never fire, so the
// tests set the counters), two drop points, the slider and the wave script. No pool, no monsters
// but the ones a test adds with ghost().
class WaveTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  WaveTest() {
    eng::registerUiTypes();
    registerAudioLibraryTypes();  // the prefabs carry sound effects
    registerMonsterTypes();
    registerWaveTypes();
    eng::Random::seed(5);
    eng::Time::setScale(1);
    resetFlags();
  }
  ~WaveTest() override {
    eng::Time::setScale(1);
    resetFlags();
  }
  static void resetFlags() {
    scr_sceneManager::GameStart = false;
    scr_sceneManager::interactionOn = true;
    scr_sceneManager::won = false;
    scr_sceneManager::lost = false;
  }

  // `Script` is a registered wave script type, or (with typeName "") any WaveScript made here
  // whose spawner fields the caller wires up in `wire`.
  template <class Script>
  Script& makeNight(const std::string& typeName, const std::vector<std::string>& spawners, int total,
                    int totalPowerUp = 0, std::function<void(Script&)> wire = {}) {
    eng::Staging st(engine);
    papa = &st.create("ghostPapa");
    for (const std::string& n : spawners) {
      eng::GameObject& o = st.create(n, papa);
      o.setActive(false);
      o.addComponent<scr_ghostSpawner>().spawnInterval = 1e9f;
      objects[n] = &o;
    }
    drop1 = &st.create("powerSpawner1");
    drop2 = &st.create("powerSpawner2");
    drop1->setActive(false);
    drop2->setActive(false);
    eng::GameObject& s = st.create("enemyCount");
    s.setTag("enemyCountSlider");
    slider = &s.addComponent<eng::Slider>();
    Script& script = st.create("waveScript").addComponent<Script>();
    script.ghostPapa = papa;
    script.powerSpawner1 = drop1;
    script.powerSpawner2 = drop2;
    script.totalPowerUp = totalPowerUp;
    if (!typeName.empty()) {
      const eng::ComponentType* type = eng::ComponentTypes::global().find(typeName);
      for (const std::string& n : spawners) {
        const std::string err = type->field(n)->setRefs(script, {objects[n]});
        EXPECT_EQ(err, "");
      }
      *static_cast<int*>(type->field("totalEnemies")->address(script)) = total;
    }
    if (wire) wire(script);
    engine.commit(st);
    frames(1);  // first ticks
    return script;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // Removes every object, for a table of cases each with a fresh night.
  void clearWorld() {
    for (eng::GameObject* r : engine.roots()) engine.destroyImmediate(*r);
    objects.clear();
    resetFlags();
    eng::Time::setScale(1);
  }
  void start() { scr_sceneManager::GameStart = true; }
  int& spawned(const std::string& n) { return objects.at(n)->getComponent<scr_ghostSpawner>()->ghostSpawned; }
  bool on(const std::string& n) { return objects.at(n)->activeSelf(); }
  std::vector<std::string> switchedOn() {
    std::vector<std::string> out;
    for (auto& [n, o] : objects)
      if (o->activeSelf()) out.push_back(n);
    return out;
  }
  // A live monster, as the census sees it.
  eng::GameObject& ghost() {
    eng::GameObject& g = engine.createObject("monster");
    g.setTag("ghost");
    return g;
  }

  eng::Engine engine;
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::GameObject* papa = nullptr;
  eng::GameObject* drop1 = nullptr;
  eng::GameObject* drop2 = nullptr;
  eng::Slider* slider = nullptr;
  std::map<std::string, eng::GameObject*> objects;
};
