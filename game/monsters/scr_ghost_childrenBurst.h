#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The bag: whenever it is removed (killed, run over, or reaching the child) it bursts into
// kid ghosts.
class scr_ghost_childrenBurst final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_childrenBurst>& b);

  int childNumber = 15;
  eng::Vec3 adjustedPosition;
  bool gameInitiataed = false;

  void onDisable() override;
};
