#pragma once
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

// Gives the object's audio source a random volume and pitch each time it is enabled.
class scr_sound_volumeRandomizer final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_sound_volumeRandomizer>& b);

  bool enableRandomizer = true;
  // Neutral defaults: a randomizer left unset in a scene changes nothing.
  float minAudioVolume = 1;
  float maxAudioVolume = 1;
  float minPitch = 1;
  float maxPitch = 1;
  eng::AudioSource* audioSource = nullptr;  // this object's own when not set

  void onEnable() override;
};
