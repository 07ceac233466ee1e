/*
 * Throws pooled bombs on a single clock, t, which counts up and must pass gunFireRate before the
 * next throw. Each throw hands the current damage factor to the bomb's explosion ring. A reload is
 * made by setting t back, so no separate reloading state exists.
 */
#include "game/toys/scr_gunBomb.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/monsters/scr_explosionRadius.h"
#include "game/toys/SpecialGun.h"

void scr_gunBomb::describe(eng::TypeBuilder<scr_gunBomb>& b) {
  using T = scr_gunBomb;
  b.field("bulletName", &T::bulletName)
      .namesKey("pool tag")
      .field("muzzle", &T::muzzle)
      .field("clipSize", &T::clipSize)
      .field("gunFireRate", &T::gunFireRate)
      .field("reloadTime", &T::reloadTime)
      .field("throwSound", &T::throwSound);
}

void scr_gunBomb::onStart() { bulletsLeft = clipSize; }

void scr_gunBomb::onFrame() {
  const float dt = eng::Time::delta();
  takeInfinite(gameObject().engine());
  countDown(dt);
  t += dt;
  if (!special_gun::triggerHeld() || t <= gunFireRate) return;
  special_gun::countShot(gameObject());
  t = 0;
  // The factor is written on every throw because a pooled bomb may still carry the one from its
  // last use.
  if (eng::GameObject* bomb =
          special_gun::spawn(bulletName, special_gun::muzzleOf(gameObject(), muzzle), transform().rotation()))
    if (auto* ring = bomb->getComponentInChildren<scr_explosionRadius>(true))
      ring->damageFactor = damageFactor;
  special_gun::playSound(gameObject(), throwSound);
  if (infinite()) return;
  bulletsLeft -= 1;
  if (bulletsLeft <= 0) {
    // The reload is only a longer wait before the next throw.
    t = gunFireRate - reloadTime;
    // Refilled at once, since t alone holds back the next throw: with a rate of 0.5 and a reload
    // of 2, t starts at -1.5 and needs 2 seconds to pass 0.5.
    bulletsLeft = clipSize;
  }
}
