#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace eng

// Makes a monster react to explosion rings: it is pushed away from the ring (unless `pushed` is
// off) and takes the ring's damage as a thrown shot would (its own HitByBullet, or "HitByRay"
// where it has none, as the boss's head), whatever kind it is.
class scr_ExplosiveReact final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ExplosiveReact>& b);

  float explosionPower = 0;
  float hitVal = 0;
  eng::Vec3 direction;
  bool pushed = true;  // kinds that cling to walls and floor only take the damage

  void onEnable() override;
  void onTriggerEnter(eng::Collider& other) override;
};
