/*
 * Builds a small level in code, without prefabs, for tests of the main gun and the arm that aims
 * it. The constructor sets up the engine, its systems, the run flags and a camera; a test then
 * calls makeToy(), adds targets or buttons, queues touches and steps frames. Touches go in as
 * world or screen points and pass through the input system, and targets keep what hits them. The
 * run flags are static, so the fixture opens them for each test and closes them afterwards.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"
#include "game/toys/RegisterToys.h"
#include "game/toys/scr_gunAngleCtrl.h"
#include "game/toys/scr_gunFire.h"

// Something a shot can hit: records the damage of every "HitByRay" it is sent.
struct RayRecorder : eng::Component {
  // Both lists grow together: hits[k] landed in frame frames[k], so a test can check the time
  // between shots as well as their damage.
  std::vector<float> hits;
  std::vector<int64_t> frames;
  void HitByRay(float v) {
    hits.push_back(v);
    frames.push_back(eng::Time::frameCount());
  }
  // Makes the method reachable by its name, which is how a hit is sent to whatever object was
  // struck.
  static void describe(eng::TypeBuilder<RayRecorder>& b) { b.op("HitByRay", &RayRecorder::HitByRay); }
};

// A level in miniature: camera, physics, input and interface, one playable toy whose arm sits
// at the origin, and the run flags open. Frames are 1/60 s.
class ToyRig : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  ToyRig() {
    registerToyTypes();
    eng::ComponentTypes::global().add<RayRecorder>("test.RayRecorder");
    // A fixed seed makes any random choice the same on each run.
    eng::Random::seed(7);
    // The interface gets a fixed 1920 by 1080 screen. button() relies on that height to turn its y
    // over.
    ui.setViewport([] { return eng::Rect{0, 0, 1920, 1080}; });
    engine.addSystem(&input);
    engine.addSystem(&ui);
    scr_sceneManager::GameStart = true;
    scr_sceneManager::interactionOn = true;
    scr_sceneManager::won = scr_sceneManager::lost = false;
    // px() asks for the main camera, so one has to exist before a test turns a world point into a
    // touch.
    engine.createObject("Main Camera").addComponent<eng::Camera>();
  }
  // The systems are members declared after the engine and so are destroyed before it. Removing
  // them here keeps the engine from holding pointers to them.
  ~ToyRig() override {
    engine.shutdown();
    engine.removeSystem(&ui);
    engine.removeSystem(&input);
    scr_sceneManager::GameStart = scr_sceneManager::interactionOn = false;
  }

  // Builds the toy (call after any store setting the first tick reads).
  void makeToy(float limitAngle = 20) {
    // Meant to run once in a test: a second call would redirect the pointers to the new toy but
    // add its four lights to those of the first.
    toy = &engine.createObject("Toy");
    body = &engine.createObject("Body", toy);
    body->transform().setLocalScale({0.8f, 0.8f, 1});
    head = &engine.createObject("Head", body);
    face = &engine.createObject("Face", head);
    face->addComponent<eng::SpriteRenderer>();
    reloadBody = &engine.createObject("ReloadBody", toy);
    // The reload pose starts hidden, with the normal body showing.
    reloadBody->setActive(false);
    armObj = &engine.createObject("Arm", toy);
    gunObj = &engine.createObject("Gun", armObj);
    gunObj->setTag("gun");
    gunObj->addComponent<eng::SpriteRenderer>().sortingOrder = 5;
    engine.createObject("smoke (1)", gunObj);
    engine.createObject("smoke (2)", gunObj);
    for (int k = 0; k < 4; ++k) lights.push_back(&engine.createObject("light" + std::to_string(k), gunObj));
    // The fields a prefab would fill in are set by hand, and before the next tick, so that both
    // components find them on their first frame.
    arm = &armObj->addComponent<scr_gunAngleCtrl>();
    arm->limitAngle = limitAngle;
    arm->head_body = head;
    arm->fullBody = body;
    arm->reloadBody = reloadBody;
    arm->actualGun = gunObj;
    gun = &gunObj->addComponent<scr_gunFire>();
    gun->gunNumber = 0;
    gun->bulletName = "bullet_test";
    gun->heroFace = face;
    gun->entirebody = body;
    gun->reloadingBody = reloadBody;
    gun->muzzleLight = lights;
  }

  // A solid target of the given tag around a world point.
  RayRecorder& target(const std::string& name, const std::string& tag, eng::Vec2 at, eng::Vec2 size = {1, 1},
                      eng::GameObject* parent = nullptr) {
    eng::GameObject& o = engine.createObject(name, parent);
    o.setTag(tag);
    // Sets the world position even when a parent is given, so `at` means the same place for a
    // child target.
    o.transform().setPosition(eng::Vec3(at));
    o.addComponent<eng::BoxCollider2D>().size = size;
    return o.addComponent<RayRecorder>();
  }

  // A button of the interface around a screen point.
  void button(eng::Vec2 px) {
    eng::GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<eng::Canvas>();
    eng::GameObject& b = engine.createObject("Button", &canvas);
    auto& r = b.addComponent<eng::UiRect>();
    r.anchorMin = r.anchorMax = {0, 0};
    // The anchor is the bottom left corner with y going up, while screen points count y from the
    // top. A button at (960, 100) therefore gets the anchored position (960, 980).
    r.anchoredPosition = {px.x, 1080 - px.y};
    r.sizeDelta = {200, 200};
    b.addComponent<eng::Image>();
    b.addComponent<eng::Button>();
  }

  static eng::Vec2 px(eng::Vec2 world) { return eng::Camera::main()->worldToScreen(world); }
  // The event is only queued here; it takes effect when frames() next ticks the engine.
  void down(eng::Vec2 world) { input.push(eng::RawEvent::down(0, px(world))); }
  void downPx(eng::Vec2 p) { input.push(eng::RawEvent::down(0, p)); }
  void moveTo(eng::Vec2 world) { input.push(eng::RawEvent::move(0, px(world))); }
  // Lifts finger 0, the same one down() and moveTo() use. The position sent is a fixed corner, not
  // where the finger last was.
  void up() { input.push(eng::RawEvent::up(0, {0, 0})); }
  void frames(int n) {
    for (int k = 0; k < n; ++k) engine.tick(kFrame);
  }

  std::unique_ptr<eng::Store> store = eng::Store::openInMemory();
  eng::Saves saves{*store};
  eng::Engine engine;
  eng::PhysicsWorld physics{engine};
  eng::InputSystem input{engine};
  // Takes the address of `input`, which is why that member is declared before it.
  eng::UiSystem ui{engine, &input};

  // These stay null until makeToy() has run.
  eng::GameObject *toy = nullptr, *body = nullptr, *head = nullptr, *face = nullptr, *reloadBody = nullptr;
  eng::GameObject *armObj = nullptr, *gunObj = nullptr;
  std::vector<eng::GameObject*> lights;
  scr_gunAngleCtrl* arm = nullptr;
  scr_gunFire* gun = nullptr;
};
