#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

// A component with fields a track can animate, like a sprite's colour.
struct Tinted : eng::Component {
  eng::Color color = eng::Color::white();
  float alpha = 1;
  bool lit = false;
  static void describe(eng::TypeBuilder<Tinted>& b) {
    b.field("color", &Tinted::color).field("alpha", &Tinted::alpha).field("lit", &Tinted::lit);
  }
};

// Receives animation events and journals them as "op" or "op:arg".
struct EventLog : eng::Component {
  std::vector<std::string> got;
  std::function<void(const std::string&)> onMark;  // runs inside the event
  void Ping() { got.push_back("Ping"); }
  void Mark(const std::string& s) {
    got.push_back("Mark:" + s);
    if (onMark) onMark(s);
  }
  static void describe(eng::TypeBuilder<EventLog>& b) {
    b.op("Ping", &EventLog::Ping).op("Mark", &EventLog::Mark);
  }
  int count(const std::string& entry) const {
    int n = 0;
    for (auto& g : got) n += g == entry;
    return n;
  }
};

inline std::shared_ptr<const eng::AnimatorController> controllerFrom(const std::string& json) {
  return eng::AnimatorController::parse(json, "test.json");
}

// One object with an Animator and an EventLog, frames of a fixed length.
struct AnimWorld {
  eng::Engine engine;
  eng::GameObject& obj;
  eng::Animator& anim;
  EventLog& log;

  explicit AnimWorld(const std::string& controllerJson)
      : obj(registered().createObject("animated")),
        anim(obj.addComponent<eng::Animator>()),
        log(obj.addComponent<EventLog>()) {
    anim.controller = controllerFrom(controllerJson);
  }
  void frames(int n, double seconds = 0.1) {
    for (int i = 0; i < n; ++i) engine.tick(seconds);
  }

 private:
  eng::Engine& registered() {
    eng::registerAnimTypes();
    eng::ComponentTypes::global().add<Tinted>("test.Tinted");
    eng::ComponentTypes::global().add<EventLog>("test.EventLog");
    return engine;
  }
};
