#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A target that shrinks as it is hit and goes when its health is used up or when it reaches the
// child; it never scores and ignores the end of the run.
class scr_ghostWithShield_main final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghostWithShield_main>& b);

  float health = 1;
  float maxSize = 1;
  float minSize = 0.5f;
  float tempHealth = 1;
  float currentScale = 1;
  float flipScale = 1;
  eng::GameObject* playerObj = nullptr;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  void Vanish();

  void onEnable() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void hit(float hitVal);
};
