/*
 * Helpers for firing a gun: reading the trigger, taking a projectile from the pool, playing a
 * sound and counting the shot. A missing audio source, clip or statistics component is passed over
 * silently.
 */
#include "game/toys/SpecialGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/level/scr_levelStats.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_objectPooler.h"

namespace special_gun {

bool triggerHeld() { return eng::Input::touchCount() > 0 || eng::Input::mouseButton(0); }

eng::GameObject* spawn(const std::string& tag, eng::Vec3 position, float rotation) {
  return scr_objectPooler::Spawn(tag, position, rotation);
}

void playSound(eng::GameObject& gun, const std::shared_ptr<const eng::AudioClip>& clip) {
  if (auto* src = gun.getComponent<eng::AudioSource>(); src && clip) src->playOneShot(clip);
}

void countShot(eng::GameObject& gun) {
  // Looked up by tag on every call, so no pointer is kept that could outlive its object.
  if (eng::GameObject* gc = gun.engine().findWithTag(monsters::kTagGameController))
    if (auto* stats = gc->getComponent<scr_levelStats>()) stats->shotsFired += 1;
}

eng::Vec3 muzzleOf(const eng::GameObject& gun, const eng::GameObject* muzzle) {
  return (muzzle ? muzzle : &gun)->transform().position();
}

}  // namespace special_gun
