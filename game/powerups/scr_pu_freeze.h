#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Freeze pickup: a bullet that meets it raises the boomerang gun's `freezeStart`; shot by the
// ray it just goes.
class scr_pu_freeze final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pu_freeze>& b);
  eng::Component* scrGun = nullptr;  // the "scr_gunBoomerang" of the object tagged "gun"
  void HitByRay(float hitVal);
  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;
};
