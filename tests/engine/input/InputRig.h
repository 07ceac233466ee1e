#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

// An engine with an input system, stepped one 60 Hz frame at a time.
struct InputRig {
  eng::Engine engine;
  eng::InputSystem input{engine};
  InputRig() { engine.addSystem(&input); }
  ~InputRig() { engine.removeSystem(&input); }
  void frame() { engine.tick(1.0 / 60); }
};

// "id:Phase@x,y" for every touch of this frame, in order.
inline std::vector<std::string> touchLog() {
  std::vector<std::string> out;
  for (const auto& t : eng::Input::touches())
    out.push_back(std::to_string(t.id) + ":" + eng::touchPhaseName(t.phase) + "@" +
                  std::to_string(static_cast<int>(t.position.x)) + "," +
                  std::to_string(static_cast<int>(t.position.y)));
  return out;
}
