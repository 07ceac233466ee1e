/*
 * Throws boomerangs while the trigger is held and keeps the hand in step with how many are left.
 * onStart takes clip, rate and damage from the toy's statistics, onFrame takes one off bulletsLeft
 * for a throw, and Caught puts one back when a boomerang returns. showInHand reads the same count,
 * so it runs once the clip is filled and again at the end of onFrame.
 */
#include "game/toys/scr_gunBoomerang.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include <algorithm>

#include "engine/core/Time.h"
#include "game/state/scr_gameData.h"
#include "game/toys/SpecialGun.h"
#include "game/toys/scr_boomerangHit.h"

void scr_gunBoomerang::describe(eng::TypeBuilder<scr_gunBoomerang>& b) {
  using T = scr_gunBoomerang;
  b.field("characterBody", &T::characterBody)
      .field("muzzle", &T::muzzle)
      .field("holdingBoomerang", &T::holdingBoomerang)
      .field("extraBoomerang1", &T::extraBoomerang1)
      .field("extraBoomerang2", &T::extraBoomerang2)
      .field("throwSound", &T::throwSound)
      .field("catchSound", &T::catchSound)
      .op("Caught", &T::Caught);
}

void scr_gunBoomerang::onStart() {
  const HeroData stats = scr_gameData::HeroStats(kStatsRow);
  clipSize = stats.clipSize;
  gunFireRate = stats.fireRate;
  hitval = stats.hitVal;
  bulletsLeft = clipSize;
  showInHand();
}

void scr_gunBoomerang::Caught() {
  bulletsLeft = std::min(clipSize, bulletsLeft + 1);
  special_gun::playSound(gameObject(), catchSound);
}

void scr_gunBoomerang::onFrame() {
  const float dt = eng::Time::delta();
  takeInfinite(gameObject().engine());
  countDown(dt);
  t += dt;
  bool swing = false;
  // t keeps growing while the hand is empty, so with the trigger still held a caught boomerang can
  // be thrown on the next frame if gunFireRate has passed.
  if (special_gun::triggerHeld() && t > gunFireRate && bulletsLeft > 0) {
    special_gun::countShot(gameObject());
    t = 0;
    const eng::Vec3 from = special_gun::muzzleOf(gameObject(), muzzle);
    if (auto* hit = special_gun::spawnWith<scr_boomerangHit>(kBoomerangTag, from, transform().rotation()))
      hit->hitVal = damage(hitval);
    if (!infinite()) bulletsLeft -= 1;
    swing = true;
    special_gun::playSound(gameObject(), throwSound);
  }
  // swing is true only in a frame that threw, so swingNow is a short pulse and has to be written
  // back to false in the frames after it.
  if (characterBody)
    if (auto* anim = characterBody->getComponent<eng::Animator>()) anim->setBool("swingNow", swing);
  showInHand();
}

void scr_gunBoomerang::showInHand() {
  auto show = [](eng::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
  };
  // Three in hand is the held one and both extras; with a full clip of four the others wait
  // out of sight.
  show(holdingBoomerang, bulletsLeft != 0);
  show(extraBoomerang1, bulletsLeft == 3 || bulletsLeft == 2);
  show(extraBoomerang2, bulletsLeft == 3);
}
