/*
 * Looks up clips in two sound library components and turns a failed lookup into an empty result.
 * Both functions fetch the component anew on each call and keep no state, so a caller has to test
 * the clip it gets.
 */
#include "game/level/LevelAudio.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "game/ui/audio/scr_level_musicLibrary.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace level_audio {

Cue music(eng::GameObject* library, Music which) {
  if (!library) return {};
  auto* lib = library->getComponent<scr_level_musicLibrary>();
  if (!lib) return {};
  switch (which) {
    case Music::LevelStart:
      return {lib->levelStart, lib->levelStartVolume};
    case Music::Level:
      return {lib->levelMusic, lib->levelMusicVolume};
    case Music::WonTada:
      return {lib->GameWonTada, lib->GameWonTadaVolume};
    case Music::WonMusic:
      return {lib->GamewonMusic, lib->GamewonMusicVolume};
    case Music::LostTada:
      return {lib->GameLostTada, lib->GameLostTadaVolume};
    case Music::LostMusic:
      return {lib->GameLostMusic, lib->GameLostMusicVolume};
    case Music::Bell:
      return {lib->bell, lib->bellVolume};
  }
  // Reached only by a value outside the enumerators; gives a null clip at volume 1.
  return {};
}

std::shared_ptr<const eng::AudioClip> generalSound(eng::GameObject* library, int index) {
  if (!library || index < 0) return nullptr;
  auto* lib = library->getComponent<scr_music_libraryGeneral>();
  // The size is cast so that both sides are signed: with 7 clips, index 6 is the last accepted.
  if (!lib || index >= static_cast<int>(lib->soundClip.size())) return nullptr;
  return lib->soundClip[index];
}

}  // namespace level_audio
