/*
 * Turns the bulb's flicker on once after a random delay and off when the night is won or lost.
 */
#include "game/level/scr_bulb.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/level/scr_sceneManager.h"

void scr_bulb::describe(eng::TypeBuilder<scr_bulb>& b) {
  b.field("anim", &scr_bulb::anim).field("delay", &scr_bulb::delay);
}

void scr_bulb::onStart() {
  if (!anim) anim = gameObject().getComponent<eng::Animator>();
  if (anim) anim->setBool("Ghosts", false);
  delay = eng::Random::range(kMinDelay, kMaxDelay);
  t = 0;
}

void scr_bulb::onFrame() {
  if (!anim) return;
  // Checked before the timer, so a night that ends before the delay is over never starts the
  // flicker.
  if (scr_sceneManager::won || scr_sceneManager::lost) {
    anim->setBool("Ghosts", false);
    return;
  }
  // Once t reaches delay this branch is closed, so the flag is raised a single time.
  if (t < delay) {
    t += eng::Time::delta();
    if (t >= delay) anim->setBool("Ghosts", true);
  }
}
