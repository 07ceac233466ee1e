#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

// An effect object's sound: each time the object appears it plays one of its clips, picked
// at random, with optional random pitch and volume; with randomOccurance it stays silent on
// about a third of its appearances.
class scr_gameSound_sfx final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_gameSound_sfx>& b);

  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;
  bool randomOccurance = false;
  bool randomPitch = false;
  bool randomVolume = false;
  bool setVolume = false;
  float customVolume = 1;
  eng::AudioSource* audioSource = nullptr;  // this object's own when not set

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;

 private:
  void playNow();
  bool pending_ = false;  // chosen while the source was not yet live (it comes later on the object)
};
