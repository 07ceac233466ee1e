#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}
class GunPowerUps;

// Infinite-ammo pickup: caught by the "Player" or shot, it starts the infinite shots of the gun
// in play, whichever kind it is.
class scr_pu_infinite final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pu_infinite>& b);
  GunPowerUps* gunPowerUps = nullptr;
  void HitByRay(float hitVal);
  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void give();
};
