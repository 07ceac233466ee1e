#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// An explosion ring (tag "explosionRadius"), a child of the sticky bomb. Monsters that react to
// it take damage and a push that grow as they stand closer; the first one to react spends the
// bomb. A ring nobody reacts to goes out by itself after `lifeTime`.
class scr_explosionRadius final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_explosionRadius>& b);

  float explosionPower = 1;
  float minHitVal = 1;
  float t = 0;
  float lifeTime = 0.5f;
  float damageFactor = 1;  // set by the gun that threw the bomb (double damage)

  // What the ring does to a monster at `target`: the unit direction away from the ring, the
  // distance to push it and the damage to deal, both explosionPower / distance scaled (the
  // damage by damageFactor too).
  struct Blast {
    eng::Vec2 away;
    float distance = 0;
    float push = 0;
    float damage = 0;
  };
  Blast blastAt(eng::Vec3 target) const;
  // Takes the bomb off whatever it rides and switches it off, ring and all.
  void spend();

  void onEnable() override;
  void onFrame() override;
};
