#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The toy's sticky bomb: it flies until it hits a wall (and stays there) or a monster (and
// rides it, moving on to the next monster it touches), then after `explosionTime` shows its
// explosion ring where it is. Whatever a shot can hurt, and the boss's hand shield, is a monster
// to it.
class scr_explosiveImpact final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_explosiveImpact>& b);

  float explosionTime = 1;
  eng::GameObject* ring1 = nullptr;
  eng::Component* scripMoveBullet = nullptr;  // the flight, whichever component flies it
  eng::Vec3 originalScale{1, 1, 1};
  float bombTimer = 0;
  bool bombTimerStart = false;
  bool attachNow = true;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void stopFlying();
  // Still under the monster it stuck to, whose life has ended: the pool sent it out again.
  bool leftBehind() const { return transform().parent() && !ridden_; }
  eng::Ref<eng::GameObject> ridden_;  // the monster it rides, for that monster's life
};
