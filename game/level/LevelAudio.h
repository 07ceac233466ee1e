#pragma once
#include <memory>

namespace eng {
class GameObject;
struct AudioClip;
}  // namespace eng

// The level run's only way into the sound libraries of the object tagged "music_library":
// the level music library (clips with their volumes) and the general sound library (clips by
// index). Kept in one place so that the libraries' own layout touches a single file.
namespace level_audio {

enum class Music { LevelStart, Level, WonTada, WonMusic, LostTada, LostMusic, Bell };

struct Cue {
  std::shared_ptr<const eng::AudioClip> clip;
  float volume = 1;
};

// Empty cue when the object holds no level music library.
Cue music(eng::GameObject* library, Music which);
// Null when the object holds no general library or the index is out of its range.
std::shared_ptr<const eng::AudioClip> generalSound(eng::GameObject* library, int index);

}  // namespace level_audio
