/*
 * Takes damage by message and settles the result once per frame. The hit methods only lower
 * `tempHealth` and raise `gotHit`; onFrame then plays the sound, times the flash and removes the
 * piece. `health` is the full value and `tempHealth` what is left, refilled on each enable.
 */
#include "game/monsters/scr_shieldHealth.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/monsters/MonsterContract.h"

namespace {
constexpr float kRedSeconds = 0.1f;
constexpr eng::Color kRed{1, 0, 0, 1};
}  // namespace

void scr_shieldHealth::describe(eng::TypeBuilder<scr_shieldHealth>& b) {
  b.field("health", &scr_shieldHealth::health)
      .field("tempHealth", &scr_shieldHealth::tempHealth)
      .op("HitByRay", &scr_shieldHealth::HitByRay)
      .op("HitByBullet", &scr_shieldHealth::HitByBullet)
      .op("Vanish", &scr_shieldHealth::Vanish);
}

void scr_shieldHealth::onEnable() {
  tempHealth = health;
  // A dot shot to death while red comes back in its own colour.
  monsters::forgetHit(gotHit, t);
  // `sr` is looked up in onStart, so before that has run there is no colour to put back.
  if (sr) sr->color = originalColor;
}

void scr_shieldHealth::onStart() {
  audSrc = gameObject().getComponent<eng::AudioSource>();
  tempHealth = health;
  sr = gameObject().getComponent<eng::SpriteRenderer>();
  if (sr) originalColor = sr->color;
}

void scr_shieldHealth::HitByRay(float hitVal) {
  tempHealth -= hitVal;
  gotHit = true;
  if (sr) sr->color = kRed;
}

void scr_shieldHealth::HitByBullet(float hitVal) {
  tempHealth -= hitVal;
  // The flag alone gives the hit its sound; the colour is left as it was.
  gotHit = true;
}

void scr_shieldHealth::Vanish() { gameObject().setActive(false); }

void scr_shieldHealth::onFrame() {
  if (gotHit) {
    // A hit during a playing sound starts no second one.
    if (audSrc && !audSrc->isPlaying()) {
      audSrc->setLoop(false);
      audSrc->setPitch(eng::Random::range(1.f, 1.5f));
      audSrc->setVolume(eng::Random::range(0.75f, 1.f));
      audSrc->play();
    }
    t += eng::Time::delta();
    // The time runs from the first hit and later hits do not restart it, so under steady fire the
    // piece returns to its own colour about every 0.1 s and the next ray reddens it again.
    if (t > kRedSeconds) {
      t = 0;
      gotHit = false;
      if (sr) sr->color = originalColor;
    }
  }
  if (tempHealth <= 0) Vanish();
  // Removed on the frame after the run ends.
  if (monsters::runOver()) tempHealth = 0;
}
