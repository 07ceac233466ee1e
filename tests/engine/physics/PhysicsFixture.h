/*
 * Gives the physics tests a small world and a way to see what happens in it. PhysicsTest owns an
 * engine and its physics world and offers helpers to create objects, boxes and recorders; step()
 * then drives everything through the engine's tick. Recorders turn hook calls into strings, which
 * the tests compare after stepping.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Writes every contact hook call as "<kind> <other object>", e.g. "trigger-enter zone".
struct Recorder : eng::Component {
  std::vector<std::string> events;
  // A copy, so it outlives the callback, but later stays and exits replace it, and pointers in it
  // are good only while their objects live.
  std::optional<eng::Collision> lastCollision;
  std::function<void(eng::Collider&)> onEnter;  // runs inside onTriggerEnter

  int count(const std::string& kind) const {
    // The prefix match includes the space, so "trigger-enter" is counted as a whole word and a
    // bare "trigger" would match nothing.
    int n = 0;
    for (auto& e : events)
      if (e.rfind(kind + " ", 0) == 0) ++n;
    return n;
  }
  void note(const char* kind, const eng::Collider& other) {
    events.push_back(std::string(kind) + " " + other.gameObject().name());
  }
  void onTriggerEnter(eng::Collider& o) override {
    // Noted before the callback runs, because onEnter may destroy `o`.
    note("trigger-enter", o);
    if (onEnter) onEnter(o);
  }
  void onTriggerStay(eng::Collider& o) override { note("trigger-stay", o); }
  void onTriggerExit(eng::Collider& o) override { note("trigger-exit", o); }
  void onCollisionEnter(eng::Collision& c) override {
    note("collision-enter", *c.collider);
    lastCollision = c;
  }
  void onCollisionStay(eng::Collision& c) override {
    note("collision-stay", *c.collider);
    lastCollision = c;
  }
  void onCollisionExit(eng::Collision& c) override {
    note("collision-exit", *c.collider);
    lastCollision = c;
  }
};

// A fresh engine and world without gravity; every tick is one physics step.
class PhysicsTest : public ::testing::Test {
 protected:
  using BodyType = eng::Rigidbody2D::BodyType;

  // Declared before `world`, which takes a reference to it, so it is built first and destroyed
  // last.
  eng::Engine engine;
  eng::PhysicsWorld world{engine};

  PhysicsTest() { world.setGravity({0, 0}); }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.tick(eng::Time::kFixedStep);
  }

  eng::GameObject& object(const std::string& name, eng::Vec2 pos, eng::GameObject* parent = nullptr) {
    eng::GameObject& o = engine.createObject(name, parent);
    // A world position, set after parenting, so a child does not start relative to its parent.
    o.transform().setPosition(pos);
    return o;
  }
  // A box collider, with a body of the given type unless `body` is empty (static collider).
  eng::BoxCollider2D& box(eng::GameObject& o, eng::Vec2 size, bool trigger,
                          std::optional<BodyType> body = std::nullopt) {
    // The fields below are set after the component is added but before the next step, which is
    // when tests see them take effect.
    if (body) o.addComponent<eng::Rigidbody2D>().setType(*body);
    auto& c = o.addComponent<eng::BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }
  Recorder& recorder(eng::GameObject& o) { return o.addComponent<Recorder>(); }
};
