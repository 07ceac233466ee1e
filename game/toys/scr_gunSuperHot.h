#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "game/toys/GunPowerUps.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The magic gun that overheats: while a finger or the mouse is down it fires magic shots from
// the pool, the first `specialShots` of a full clip big ones that fly on. An emptied clip cools
// down for `coolDownTime` (at double speed) and comes back full; with nothing held, one shot
// comes back every `coolDownRate` seconds.
class scr_gunSuperHot final : public eng::Component, public GunPowerUps {
 public:
  static constexpr const char* kSmallShot = "bullet_magic1";
  static constexpr const char* kBigShot = "bullet_magic1_big";
  static constexpr float kBigShotFactor = 5;
  static void describe(eng::TypeBuilder<scr_gunSuperHot>& b);

  // Scene values.
  int clipSize = 0;
  float gunFireRate = 0;
  float coolDownTime = 0;
  float hitval = 0;
  float coolDownRate = 0;
  int specialShots = 0;
  eng::GameObject* muzzle = nullptr;  // where projectiles start (optional)
  std::shared_ptr<const eng::AudioClip> shotSound, bigShotSound, overheatSound;
  // Run state.
  int bulletsLeft = 0;
  float t = 0;
  float t1 = 0;
  bool gunCoolingDown = false;

  void Fire();

  void onStart() override;
  void onFrame() override;
};
