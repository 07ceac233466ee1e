#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}
class scr_levelStats;

// Dream-burst pickup: caught by the "Player" it charges the burst that the area fires.
class scr_pu_dreamBurst final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pu_dreamBurst>&) {}
  scr_levelStats* scrLevelStats = nullptr;
  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;
};
