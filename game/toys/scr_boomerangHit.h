#pragma once
#include "engine/core/Component.h"

namespace eng {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_moveBullet2;

// On the thrown boomerang: the first wall or monster it touches turns it back (with an impact
// mark), and every monster it touches, out or back, takes the gun's damage. Monsters never stop it.
class scr_boomerangHit final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_boomerangHit>& b);

  bool hitsomething = false;
  float hitVal = 0;  // the gun's damage, given at the throw

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  scr_moveBullet2* flight_ = nullptr;
};
