#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}
class scr_levelStats;
class scr_sleepingBaby_main;

// Plus-one pickup: caught by the "Player" it gives the child one unit of sleep, beyond the
// night's total if need be.
class scr_pu_plusOne final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pu_plusOne>&) {}
  scr_levelStats* scrLevelStats = nullptr;
  scr_sleepingBaby_main* scriptSleepingBaby = nullptr;
  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;
};
