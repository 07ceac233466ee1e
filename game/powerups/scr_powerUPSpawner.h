#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A pickup drop point: active for one frame per activation (a one-shot spawner on the same
// object, listed before this component, releases the pickup in that frame).
class scr_powerUPSpawner final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUPSpawner>&) {}
  void onFrame() override { gameObject().setActive(false); }
};
