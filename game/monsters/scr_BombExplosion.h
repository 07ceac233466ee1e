#pragma once
#include "engine/core/Component.h"

namespace eng {
class Animator;
class Collider;
struct Collision;
template <class T>
class TypeBuilder;
}  // namespace eng

// The monsters' box with its fuse ("scary_box"): the fuse burns faster and faster, up to six
// times its first speed, and after `timeToExplode` the box goes up in a big puff. Reaching the
// child ends the run (her own contact rule); under the bed it just vanishes.
class scr_BombExplosion final : public eng::Component {
 public:
  static constexpr float kFuseTopSpeed = 6;
  static void describe(eng::TypeBuilder<scr_BombExplosion>& b);

  float timeToExplode = 30;
  float t = 0;
  float speedval = 1;
  eng::Animator* bombAnim = nullptr;

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(eng::Collision& c) override;

 private:
  void blowUp();
  void touched(eng::Collider& other);
};
