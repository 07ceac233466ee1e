/*
 * Updates the symbols at once but leaves the slow motion to the next frame. HealthUpdate only
 * marks the hit; onFrame takes the mark, notes the start time and then calls hit_slowmo::step each
 * frame until it returns false. In the other frames it calls hit_slowmo::idle.
 */
#include "game/level/scr_healthDisplay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/level/HitSlowMotion.h"
#include "game/level/LevelAudio.h"
#include "game/level/LevelUi.h"

void scr_healthDisplay::describe(eng::TypeBuilder<scr_healthDisplay>& b) {
  b.field("z1", &scr_healthDisplay::z1)
      .field("z2", &scr_healthDisplay::z2)
      .field("z3", &scr_healthDisplay::z3)
      .field("refValue", &scr_healthDisplay::refValue)
      .field("refValue2", &scr_healthDisplay::refValue2)
      .op("HealthUpdate", &scr_healthDisplay::HealthUpdate);
}

void scr_healthDisplay::onCreate() {
  eng::Engine& e = gameObject().engine();
  if (auto* gc = e.findWithTag("GameController")) audSrc = gc->getComponent<eng::AudioSource>();
  if ((musicLib = e.findWithTag("music_library"))) audSrc2 = musicLib->getComponent<eng::AudioSource>();
}

void scr_healthDisplay::onStart() {
  level_ui::setActive(z1, true);
  level_ui::setActive(z2, true);
  level_ui::setActive(z3, true);
}

void scr_healthDisplay::HealthUpdate(int i) {
  refValue = static_cast<float>(i);
  // Set for values outside 0-3 too: -1 leaves the symbols alone but still starts the slow motion.
  hitPending_ = true;
  switch (i) {
    case 0:
    case 1:
    case 2:
    case 3:
      // The symbols fill up in order: 2 shows z1 and z2 and hides z3.
      level_ui::setActive(z1, i >= 1);
      level_ui::setActive(z2, i >= 2);
      level_ui::setActive(z3, i >= 3);
      break;
    default:
      break;
  }
}

void scr_healthDisplay::onFrame() {
  // The comparison also catches a refValue written directly. A hit during a running slow motion
  // passes here again and restarts it from a new start time.
  if (refValue != refValue2 || hitPending_) {
    refValue2 = refValue;
    hitPending_ = false;
    freezeNow = true;
    // Real time does not follow the time scale, so the slowdown cannot stretch its own duration.
    startedAt_ = eng::Time::realtime();
    t = static_cast<float>(startedAt_);
  }
  auto hit = level_audio::generalSound(musicLib, 1);
  if (freezeNow)
    freezeNow = hit_slowmo::step(startedAt_, audSrc, audSrc2, hit);
  else
    hit_slowmo::idle(audSrc2, hit);
}
