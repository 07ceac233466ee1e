#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// On the tracer: it ends at the room's walls and at monsters and their shields.
class scr_bulletHit final : public eng::Component {
 public:
  void onTriggerEnter(eng::Collider& other) override;
};
