#pragma once
// The playable toys from their real prefabs, firing the real projectiles from a pool, at
// monsters that record every hit.
#include <numeric>

#include "tests/game/monsters/MonsterFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/ComponentType.h"
#include "engine/data/Prefab.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/RegisterUi.h"
#include "game/toys/RegisterToys.h"
#include "game/toys/scr_gunBomb.h"
#include "game/toys/scr_gunBoomerang.h"
#include "game/toys/scr_gunSuperHot.h"
#include "game/toys/scr_gun_laser.h"
#include "game/toys/scr_gunAngleCtrl.h"
#include "game/toys/scr_moveBullet2.h"

// A monster that records every hit it takes, by either message.
struct HitRecorder : eng::Component {
  std::vector<float> bullets, rays;
  void HitByBullet(float v) { bullets.push_back(v); }
  void HitByRay(float v) { rays.push_back(v); }
  float total() const {
    return std::accumulate(bullets.begin(), bullets.end(), 0.f) +
           std::accumulate(rays.begin(), rays.end(), 0.f);
  }
  static void describe(eng::TypeBuilder<HitRecorder>& b) {
    b.op("HitByBullet", &HitRecorder::HitByBullet).op("HitByRay", &HitRecorder::HitByRay);
  }
};

class PlayableToyRig : public MonsterTest {
 protected:
  PlayableToyRig() {
    eng::registerAnimTypes();
    eng::registerUiTypes();
    registerToyTypes();
    eng::ComponentTypes::global().add<HitRecorder>("test.HitRecorder");
    engine.addSystem(&input);
    // The aim is held still below; touches only pull the trigger.
    scr_sceneManager::interactionOn = false;
    physics.setGravity({0, 0});
    makeLevel({entry("bullet1", "fx/tracer_bullet1", 8), entry("bullet2", "fx/boomerang", 4),
               entry("bullet_magic1", "fx/magic_shot", 8), entry("bullet_magic1_big", "fx/magic_shot_big", 4),
               entry("sticky_bomb", "fx/sticky_bomb", 4), entry("bulletMark", "fx/bulletMark", 8)});
  }
  ~PlayableToyRig() override {
    engine.shutdown();
    engine.removeSystem(&input);
  }

  // The playable toy of a prefab, its gun pointing right along y = 0.
  template <class Gun>
  Gun& toy(const std::string& prefab) {
    eng::GameObject& t = eng::instantiatePrefab(engine, "toys/" + prefab);
    t.transform().setPosition({-0.15f, -0.55f, 0});
    t.getComponentInChildren<scr_gunAngleCtrl>()->setEnabled(false);
    gunObj = engine.findWithTag("gun");
    frames(1);
    return *gunObj->getComponent<Gun>();
  }
  // A monster (tag "ghost") or a wall (tag "room") around x on the line of fire.
  HitRecorder& thing(const char* tag, float x, float width = 0.4f) {
    eng::GameObject& o = engine.createObject(std::string(tag) + std::to_string(x));
    o.setTag(tag);
    o.transform().setPosition({x, 0, 0});
    auto& box = o.addComponent<eng::BoxCollider2D>();
    box.size = {width, 2};
    box.isTrigger = true;
    box.category = std::string(tag) == "room" ? "room" : "monster";
    return o.addComponent<HitRecorder>();
  }
  void down() { input.push(eng::RawEvent::down(0, {100, 100})); }
  void up() { input.push(eng::RawEvent::up(0, {100, 100})); }
  // Holds the trigger until `done` holds (at most `limit` frames), then lets go.
  template <class F>
  void holdUntil(F done, int limit = 600) {
    down();
    for (int k = 0; k < limit && !done(); ++k) frames(1);
    up();
    frames(1);
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::InputSystem input{engine};
  eng::GameObject* gunObj = nullptr;
};
