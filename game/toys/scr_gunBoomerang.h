#pragma once
#include <memory>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "game/toys/GunPowerUps.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The boomerang thrower: with the toy's second statistics row (clip, rate, damage) it throws a
// boomerang ("bullet2" from the pool) whenever a finger or the mouse is down and one is in hand;
// each boomerang comes back and is caught (scr_moveBullet2). The hand shows how many are left.
class scr_gunBoomerang final : public eng::Component, public GunPowerUps {
 public:
  static constexpr int kStatsRow = 1;
  static constexpr const char* kBoomerangTag = "bullet2";
  static void describe(eng::TypeBuilder<scr_gunBoomerang>& b);

  int clipSize = 0;
  float gunFireRate = 0;
  float hitval = 0;
  int bulletsLeft = 0;
  float t = 0;

  // Scene values: the body whose animator swings the arm, and the boomerangs shown in hand.
  eng::GameObject* characterBody = nullptr;
  eng::GameObject* holdingBoomerang = nullptr;
  eng::GameObject* extraBoomerang1 = nullptr;
  eng::GameObject* extraBoomerang2 = nullptr;
  eng::GameObject* muzzle = nullptr;  // where projectiles start (optional)
  std::shared_ptr<const eng::AudioClip> throwSound, catchSound;

  // A thrown boomerang is back in hand (never more than a clip: those thrown during infinite
  // shots were never taken from it).
  void Caught();

  void onStart() override;
  void onFrame() override;

 private:
  void showInHand();
};
