/*
 * Draws a volume and a pitch independently on each enabling and writes them to the audio source,
 * without starting playback.
 */
#include "game/ui/audio/scr_sound_volumeRandomizer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void scr_sound_volumeRandomizer::describe(eng::TypeBuilder<scr_sound_volumeRandomizer>& b) {
  using T = scr_sound_volumeRandomizer;
  b.field("enableRandomizer", &T::enableRandomizer)
      .field("minAudioVolume", &T::minAudioVolume)
      .field("maxAudioVolume", &T::maxAudioVolume)
      .field("minPitch", &T::minPitch)
      .field("maxPitch", &T::maxPitch)
      .field("audioSource", &T::audioSource);
}

void scr_sound_volumeRandomizer::onEnable() {
  if (!enableRandomizer) return;
  // A source found once is kept; one that is missing is looked for again at the next enabling.
  if (!audioSource) audioSource = gameObject().getComponent<eng::AudioSource>();
  if (!audioSource) return;
  // The drawn values replace the source's own instead of scaling them.
  audioSource->setVolume(eng::Random::range(minAudioVolume, maxAudioVolume));
  audioSource->setPitch(eng::Random::range(minPitch, maxPitch));
}
