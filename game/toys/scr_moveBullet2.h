#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The thrown boomerang's flight: straight out along its own right-hand direction until it hits
// something (scr_boomerangHit), then straight back the way it came; within half a unit of where
// it was thrown from it is caught, and the gun in play has it back in hand.
class scr_moveBullet2 final : public eng::Component {
 public:
  static constexpr float kCatchReach = 0.5f;
  static void describe(eng::TypeBuilder<scr_moveBullet2>& b);

  float bulletSpeed = 0;  // units per second
  eng::Vec3 originPos;
  bool hitSomething = false;
  float sec = 0;  // seconds since thrown

  void onEnable() override;
  void onPhysicsStep() override;

 private:
  bool atOrigin() const;
};
