#pragma once
// What the special guns share: they fire on any held touch or mouse button; what their shots
// hurt, and how, is the main gun's rule (game/monsters/ShotReach.h).
#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace special_gun {

// A finger anywhere on the screen, or the primary mouse button held.
bool triggerHeld();

eng::GameObject* spawn(const std::string& tag, eng::Vec3 position, float rotation);

// A sound on the gun's own audio source, alongside whatever it plays; nothing without either.
void playSound(eng::GameObject& gun, const std::shared_ptr<const eng::AudioClip>& clip);

// One more shot in the night's statistics (the run report's "shots").
void countShot(eng::GameObject& gun);

// Where a gun's projectiles start: its muzzle object when it has one (ahead of the toy's
// shoulder, which sits on the floor's edge), else the gun itself.
eng::Vec3 muzzleOf(const eng::GameObject& gun, const eng::GameObject* muzzle);

// The component of type T on a projectile just taken from the pool, or null (no pool, no entry).
template <class T>
T* spawnWith(const std::string& tag, eng::Vec3 position, float rotation) {
  eng::GameObject* o = spawn(tag, position, rotation);
  return o ? o->template getComponent<T>() : nullptr;
}

}  // namespace special_gun
