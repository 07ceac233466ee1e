/*
 * Gives the interface tests a running engine, helpers to build canvases and buttons, and a
 * receiver that records their clicks as text. A test builds its elements, queues raw touch events
 * with down, move and up, calls frame() to have them handled and then reads got(). Points are
 * given in reference pixels and turned into screen pixels as they are queued.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

// Records what interface operations reach it.
struct Receiver : eng::Component {
  std::vector<std::string> got;
  void Clicked() { got.push_back("clicked"); }
  // Keeps the first five characters of six-decimal text: 2 becomes "value 2.000" and 12.5 becomes
  // "value 12.50".
  void Value(float v) { got.push_back("value " + std::to_string(v).substr(0, 5)); }
  // Click entries and scene files reach the two methods by these names.
  static void describe(eng::TypeBuilder<Receiver>& b) {
    b.op("Clicked", &Receiver::Clicked).op("Value", &Receiver::Value);
  }
};

// An engine with input and interface systems on a fixed viewport, stepped at 60 Hz.
// Elements are placed by their centre in reference pixels from the canvas's bottom-left.
struct UiRig {
  // Declared before the systems that refer to it, so it is destroyed after them.
  eng::Engine engine;
  eng::InputSystem input{engine};
  eng::UiSystem ui{engine, &input};
  Receiver* receiver = nullptr;

  explicit UiRig(eng::Rect viewport = {0, 0, 1920, 1080}) {
    eng::registerUiTypes();
    eng::ComponentTypes::global().add<Receiver>("test.UiReceiver");
    // Captured by value, since the parameter is gone once the constructor returns.
    ui.setViewport([viewport] { return viewport; });
    engine.addSystem(&input);
    engine.addSystem(&ui);
    receiver = &engine.createObject("Receiver").addComponent<Receiver>();
  }
  // Detaches the systems while they are still alive; they are members and would otherwise be
  // destroyed while the engine still listed them.
  ~UiRig() {
    engine.removeSystem(&ui);
    engine.removeSystem(&input);
  }
  void frame() { engine.tick(1.0 / 60); }

  eng::GameObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto& o = engine.createObject(name);
    o.addComponent<eng::Canvas>().sortingOrder = sortingOrder;
    return o;
  }
  eng::GameObject& element(const std::string& name, eng::GameObject& parent, eng::Vec2 centre,
                           eng::Vec2 size) {
    auto& o = engine.createObject(name, &parent);
    auto& r = o.addComponent<eng::UiRect>();
    // With both anchors on the parent's bottom-left corner, the position is an offset from there
    // and sizeDelta is the whole size, whatever the parent's size.
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = centre;
    r.sizeDelta = size;
    return o;
  }
  eng::Button& button(const std::string& name, eng::GameObject& parent, eng::Vec2 centre,
                      eng::Vec2 size = {200, 100}) {
    auto& o = element(name, parent, centre, size);
    o.addComponent<eng::Image>();
    auto& b = o.addComponent<eng::Button>();
    b.onClick.push_back({&receiver->gameObject(), "Clicked", {}});
    return b;
  }
  const std::vector<std::string>& got() const { return receiver->got; }

  // Screen pixels of a reference point on the full 1920 x 1080 viewport.
  static eng::Vec2 px(eng::Vec2 ref) { return {ref.x, 1080 - ref.y}; }
  // Nothing happens until the next frame(). A reference y of 1000 goes out as screen y 80.
  void down(eng::Vec2 ref, int id = 0) { input.push(eng::RawEvent::down(id, px(ref))); }
  void move(eng::Vec2 ref, int id = 0) { input.push(eng::RawEvent::move(id, px(ref))); }
  void up(eng::Vec2 ref, int id = 0) { input.push(eng::RawEvent::up(id, px(ref))); }
};
