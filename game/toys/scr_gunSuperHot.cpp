/*
 * Fires magic shots while triggered and balances the clip between three states: cooling down,
 * firing and slow refill. Only one of them acts in a frame, with cooling first, so a held trigger
 * does nothing until the clip is full again. The clock t spaces shots and times the cooldown,
 * while t1 spaces the single rounds that come back.
 */
#include "game/toys/scr_gunSuperHot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/toys/SpecialGun.h"
#include "game/toys/scr_magic_hit.h"

void scr_gunSuperHot::describe(eng::TypeBuilder<scr_gunSuperHot>& b) {
  using T = scr_gunSuperHot;
  b.field("clipSize", &T::clipSize)
      .field("muzzle", &T::muzzle)
      .field("gunFireRate", &T::gunFireRate)
      .field("coolDownTime", &T::coolDownTime)
      .field("hitval", &T::hitval)
      .field("coolDownRate", &T::coolDownRate)
      .field("specialShots", &T::specialShots)
      .field("shotSound", &T::shotSound)
      .field("bigShotSound", &T::bigShotSound)
      .field("overheatSound", &T::overheatSound)
      .op("Fire", &T::Fire);
}

void scr_gunSuperHot::onStart() { bulletsLeft = clipSize; }

void scr_gunSuperHot::onFrame() {
  const float dt = eng::Time::delta();
  takeInfinite(gameObject().engine());
  countDown(dt);
  t += dt;
  t1 += dt;
  if (gunCoolingDown) {
    // A second dt on top of the one above: a coolDownTime of 3 passes in 1.5 seconds, counted from
    // the shot that emptied the clip.
    t += dt;
    if (t > coolDownTime) {
      bulletsLeft = clipSize;
      gunCoolingDown = false;
    }
  } else if (special_gun::triggerHeld()) {
    if (t > gunFireRate) {
      t = 0;
      Fire();
      if (bulletsLeft <= 0) {
        gunCoolingDown = true;
        special_gun::playSound(gameObject(), overheatSound);
      }
    }
  } else if (t1 > coolDownRate && bulletsLeft < clipSize) {
    bulletsLeft += 1;
    t1 = 0;
  }
}

void scr_gunSuperHot::Fire() {
  special_gun::countShot(gameObject());
  // Read before the round is taken: with a clip of 10 and 3 special shots, counts 10, 9 and 8 are
  // big and 7 is small.
  const bool big = bulletsLeft > clipSize - specialShots;
  if (auto* shot = special_gun::spawnWith<scr_magic_hit>(
          big ? kBigShot : kSmallShot, special_gun::muzzleOf(gameObject(), muzzle), transform().rotation()))
    shot->hitval = damage(hitval);
  special_gun::playSound(gameObject(), big ? bigShotSound : shotSound);
  // Infinite shots leave the clip full, so every one is a big shot.
  if (!infinite()) bulletsLeft -= 1;
}
