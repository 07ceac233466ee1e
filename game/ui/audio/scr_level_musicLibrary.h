#pragma once
#include <memory>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

// A level's music and jingles with their volumes, on the object tagged "music_library". The
// level controller plays the music steps on its own source; the start button plays the bell.
class scr_level_musicLibrary final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_level_musicLibrary>& b);

  std::shared_ptr<const eng::AudioClip> levelMusic, levelStart, GamewonMusic, GameWonTada, GameLostMusic,
      GameLostTada, bell, toyEntrance, toyExit;
  float levelMusicVolume = 1;
  float levelStartVolume = 0.1f;
  float GamewonMusicVolume = 1;
  float GameWonTadaVolume = 1;
  float GameLostMusicVolume = 1;
  float GameLostTadaVolume = 1;
  float bellVolume = 1;
  float toyEntranceVolume = 1;
  float toyExitVolume = 1;

  // Gives `source` the clip at `volume` with the looping asked for and plays it; nothing when
  // either is missing.
  static void Play(eng::AudioSource* source, const std::shared_ptr<const eng::AudioClip>& clip, float volume,
                   bool loop);
};
