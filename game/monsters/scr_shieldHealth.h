#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class AudioSource;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// One breakable shield piece: it stops shots, flashes red when a ray hits it (not a bullet),
// and goes when its health is used up or the run ends. No points, no kill.
class scr_shieldHealth final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_shieldHealth>& b);

  float health = 1;
  float tempHealth = 1;
  eng::Color originalColor = eng::Color::white();
  eng::SpriteRenderer* sr = nullptr;
  bool gotHit = false;
  float t = 0;
  eng::AudioSource* audSrc = nullptr;

  void HitByRay(float hitVal);
  void HitByBullet(float hitVal);
  void Vanish();

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
};
