/*
 * Gives power-up tests a small running game that they step by hand at a fixed frame length.
 * Construction puts the static run flags and the time scale into a known state, and destruction
 * resets most of them, since they outlive a fixture. The gun and statistics pointers stay null
 * until makeGunAndStats has run, and must not be used between clear and the next such call.
 */
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/powerups/RegisterPowerUps.h"
#include "game/state/SaveKeys.h"
#include "game/toys/scr_gunFire.h"

// An engine over an in-memory store and a gravity-free physics world, the run flags of a
// started night, a gun tagged "gun" and a "GameController" with level statistics.
class PowerUpRig : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  PowerUpRig() {
    registerPowerUpTypes();
    // A fixed seed makes random choices repeat from run to run.
    eng::Random::seed(3);
    eng::Time::setScale(1);
    world.setGravity({0, 0});
    scr_sceneManager::GameStart = false;
    scr_sceneManager::interactionOn = false;
    scr_sceneManager::won = scr_sceneManager::lost = false;
    scr_sceneManager::slowmoSettings = 1;
    store->saveBool(keys::pu_infy, true);
  }
  ~PowerUpRig() override {
    // Shut down here, while the store, saves and physics world are still alive; members are
    // destroyed only after this body.
    engine.shutdown();
    eng::Time::setScale(1);
    scr_sceneManager::GameStart = scr_sceneManager::interactionOn = false;
    scr_sceneManager::slowmoSettings = 1;
  }

  // The name is what tests can compare later; the picture itself is an empty square.
  static std::shared_ptr<const eng::Sprite> sprite(const std::string& name) {
    return eng::Sprite::fromMemory(name,
                                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)",
                                   eng::Sprite::Format::Svg);
  }

  void makeGunAndStats() {
    auto& g = engine.createObject("Gun");
    g.setTag("gun");
    gun = &g.addComponent<scr_gunFire>();
    auto& gc = engine.createObject("GameController");
    gc.setTag("GameController");
    stats = &gc.addComponent<scr_levelStats>();
    frames(1);
  }

  // Removes every object, as leaving a scene does.
  void clear() {
    for (auto* r : engine.roots()) engine.destroyImmediate(*r);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so 1.2 s is 72 ticks even if the division lands just
  // below 72.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // The order matters: saves refers to the store and world to the engine, so each is built after
  // what it refers to and destroyed before it.
  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  eng::PhysicsWorld world{engine};
  scr_gunFire* gun = nullptr;
  scr_levelStats* stats = nullptr;
};
