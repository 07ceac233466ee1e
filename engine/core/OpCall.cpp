#include "engine/core/OpCall.h"

#include "engine/core/GameObject.h"

namespace eng {

void invoke(const OpCalls& calls) {
  // A call may load a scene or destroy its own button: copy first.
  OpCalls copy = calls;
  for (auto& c : copy)
    if (c.target && !c.target->isDestroyed()) c.target->sendMessage(c.op, c.arg);
}

}  // namespace eng
