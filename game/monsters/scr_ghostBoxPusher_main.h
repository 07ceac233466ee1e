#pragma once
#include "engine/core/Component.h"

namespace eng {
class Collider;
struct Collision;
template <class T>
class TypeBuilder;
}  // namespace eng

// The weaker pushing kind: whatever its health, once it pushes the box it keeps at most 5. It
// scores nothing, counts no kill and leaves no remains.
class scr_ghostBoxPusher_main final : public eng::Component {
 public:
  static constexpr float kPushingCap = 5;
  static void describe(eng::TypeBuilder<scr_ghostBoxPusher_main>& b);

  float health = 1;
  float tempHealth = 1;
  bool isItUncovered = false;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  void Vanish();

  void onEnable() override;
  void onFrame() override;
  void onCollisionEnter(eng::Collision& c) override;
  void onTriggerEnter(eng::Collider& other) override;
};
