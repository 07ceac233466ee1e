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

// The bomb thrower: while a finger or the mouse is down it throws a `bulletName` bomb from the
// pool every `gunFireRate` seconds; after a clip's worth the next throw waits `reloadTime`.
class scr_gunBomb final : public eng::Component, public GunPowerUps {
 public:
  static void describe(eng::TypeBuilder<scr_gunBomb>& b);

  // Scene values.
  std::string bulletName;
  int clipSize = 0;
  float gunFireRate = 0;
  float reloadTime = 0;
  eng::GameObject* muzzle = nullptr;  // where projectiles start (optional)
  std::shared_ptr<const eng::AudioClip> throwSound;
  // Run state.
  int bulletsLeft = 0;
  float t = 0;

  void onStart() override;
  void onFrame() override;
};
