#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T> class TypeBuilder;
}
class scr_gunFire;

// Infinite-ammo pickup: caught by the "Player" or shot, it starts the gun's infinite shots.
class scr_pu_infinite final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pu_infinite>& b);
  scr_gunFire* scrGunFire = nullptr;
  void HitByRay(float hitVal);
  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void give();
};
