#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The visible tracer of a shot: flies straight along its own right-hand direction and goes back
// to the pool after `sec` seconds (or on contact, scr_bulletHit). It does no damage.
class scr_moveBullet final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_moveBullet>& b);

  float bulletSpeed = 0;                                   // units per second
  float sec = 0;                                           // seconds of life
  std::vector<std::shared_ptr<const eng::Sprite>> bullet;  // one per toy
  eng::GameObject* spriteContainer = nullptr;

  void onEnable() override;
  void onStart() override;
  void onPhysicsStep() override;

 private:
  eng::Routine expire();
};
