/*
 * Turns contacts with the sleeping child into lost sleep and, at zero, into a lost night. A ghost
 * uses up an active extraZ and starts the slow motion that onFrame then steps, or else costs one
 * point of sleep; a scary box takes everything. The result goes out through the shared level stats
 * and the static flags of scr_sceneManager, which does the rest of the ending.
 */
#include "game/level/scr_sleepingBaby_main.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/level/HitSlowMotion.h"
#include "game/level/LevelAudio.h"
#include "game/level/scr_healthDisplay.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"

void scr_sleepingBaby_main::describe(eng::TypeBuilder<scr_sleepingBaby_main>& b) {
  b.field("freeznow", &scr_sleepingBaby_main::freeznow);
}

void scr_sleepingBaby_main::onCreate() {
  eng::Engine& e = gameObject().engine();
  // Looked up before onStart hides the object.
  extraZ = e.findWithTag("extraZ");
  if (auto* gc = e.findWithTag("GameController")) audSrc = gc->getComponent<eng::AudioSource>();
  if ((musicLib = e.findWithTag("music_library"))) audSrc2 = musicLib->getComponent<eng::AudioSource>();
}

void scr_sleepingBaby_main::onStart() {
  eng::Engine& e = gameObject().engine();
  if (auto* gc = e.findWithTag("GameController")) scrLevelStats = gc->getComponent<scr_levelStats>();
  if (auto* hz = e.findWithTag("healthZ")) healthZ = hz->getComponent<scr_healthDisplay>();
  if (scrLevelStats) scrLevelStats->remainingHealth = scrLevelStats->totalHealth;
  badDream = e.findWithTag("badDream");
  if (extraZ) extraZ->setActive(false);
  freeznow = false;
}

// Switching the object off first makes a dream that is still showing start afresh; setting it
// active alone would change nothing.
void scr_sleepingBaby_main::restartBadDream() {
  if (!badDream) return;
  badDream->setActive(false);
  badDream->setActive(true);
}

void scr_sleepingBaby_main::onTriggerEnter(eng::Collider& other) {
  const eng::GameObject& o = other.gameObject();
  // Counts contacts, not damage, so a ghost stopped by extraZ is included in the hits of the
  // night's report.
  if (scrLevelStats && (o.compareTag("ghost") || o.compareTag("scary_box"))) scrLevelStats->childHits += 1;
  if (o.compareTag("ghost")) {
    if (extraZ && extraZ->activeSelf()) {
      extraZ->setActive(false);
      restartBadDream();
      startedAt_ = eng::Time::realtime();
      t = static_cast<float>(startedAt_);
      freeznow = true;
    } else if (scrLevelStats) {
      scrLevelStats->remainingHealth -= 1;
      // Sleep may be fractional and the display gets the whole part, so 2.5 is shown as 2.
      if (healthZ) healthZ->HealthUpdate(static_cast<int>(std::floor(scrLevelStats->remainingHealth)));
      restartBadDream();
    }
  } else if (o.compareTag("scary_box")) {
    // extraZ gives no protection here and is taken away too.
    if (scrLevelStats) scrLevelStats->remainingHealth = 0;
    if (healthZ) healthZ->HealthUpdate(0);
    restartBadDream();
    if (extraZ) extraZ->setActive(false);
  }
  if (scrLevelStats && scrLevelStats->remainingHealth <= 0) {
    scr_sceneManager::lost = true;
    // Closing interaction lets the controller's timer run towards afterShoot.
    scr_sceneManager::interactionOn = false;
  }
}

void scr_sleepingBaby_main::onFrame() {
  auto hit = level_audio::generalSound(musicLib, 1);
  // step decides when the slow motion is over: its result becomes the new freeznow, and idle takes
  // over on the next frame.
  if (freeznow)
    freeznow = hit_slowmo::step(startedAt_, audSrc, audSrc2, hit);
  else
    hit_slowmo::idle(audSrc2, hit);
  if (!badDream) badDream = gameObject().engine().findWithTag("badDream");
}
