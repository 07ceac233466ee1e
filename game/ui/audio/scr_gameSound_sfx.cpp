/*
 * Enabling draws a clip and sets up the source; playNow then either plays at once or leaves
 * pending_ set, and onFrame tries again until the source is live.
 */
#include "game/ui/audio/scr_gameSound_sfx.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void scr_gameSound_sfx::describe(eng::TypeBuilder<scr_gameSound_sfx>& b) {
  using T = scr_gameSound_sfx;
  b.field("soundClip", &T::soundClip)
      .field("randomOccurance", &T::randomOccurance)
      .field("randomPitch", &T::randomPitch)
      .field("randomVolume", &T::randomVolume)
      .field("setVolume", &T::setVolume)
      .field("customVolume", &T::customVolume)
      .field("audioSource", &T::audioSource);
}

void scr_gameSound_sfx::onCreate() {
  if (!audioSource) audioSource = gameObject().getComponent<eng::AudioSource>();
  if (!audioSource) return;
  audioSource->setLoop(false);
  audioSource->setPlayOnAwake(false);
  audioSource->stop();
}

void scr_gameSound_sfx::onEnable() {
  pending_ = false;
  if (!audioSource || soundClip.empty()) return;
  // The draw runs from 0 to 99, so the 34 values 0 to 33 keep this appearance silent.
  if (randomOccurance && eng::Random::range(0, 100) < 34) return;
  audioSource->setClip(
      soundClip[static_cast<size_t>(eng::Random::range(0, static_cast<int>(soundClip.size())))]);
  if (randomPitch) audioSource->setPitch(eng::Random::range(1.0f, 2.7f));
  if (randomVolume) audioSource->setVolume(eng::Random::range(0.2f, 0.7f));
  // Comes after the random volume, so customVolume wins when both flags are set.
  if (setVolume) audioSource->setVolume(customVolume);
  playNow();
}

void scr_gameSound_sfx::onFrame() {
  if (pending_) playNow();
}

void scr_gameSound_sfx::playNow() {
  // Holds the choice while the source is inactive; the clip, pitch and volume are already on it.
  pending_ = !audioSource->isActiveAndEnabled();
  if (!pending_) audioSource->play();
}
