#pragma once
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

class GameObject;

// An operation bound in a scene file: a button's click, an event list. Sent by name.
struct OpCall {
  GameObject* target = nullptr;
  std::string op;
  Value arg;
};
using OpCalls = std::vector<OpCall>;

// Sends each call to its target; calls whose target is gone are skipped.
void invoke(const OpCalls& calls);

}  // namespace eng
