/*
 * Holds clips and volumes as scene data and offers one static helper that puts a clip on a source
 * the caller supplies. The helper reads no library fields, so the caller has to pass the volume
 * that belongs to the clip, such as bellVolume with bell.
 */
#include "game/ui/audio/scr_level_musicLibrary.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"

void scr_level_musicLibrary::describe(eng::TypeBuilder<scr_level_musicLibrary>& b) {
  using T = scr_level_musicLibrary;
  b.field("levelMusic", &T::levelMusic)
      .field("levelStart", &T::levelStart)
      .field("GamewonMusic", &T::GamewonMusic)
      .field("GameWonTada", &T::GameWonTada)
      .field("GameLostMusic", &T::GameLostMusic)
      .field("GameLostTada", &T::GameLostTada)
      .field("bell", &T::bell)
      .field("toyEntrance", &T::toyEntrance)
      .field("toyExit", &T::toyExit)
      .field("levelMusicVolume", &T::levelMusicVolume)
      .field("levelStartVolume", &T::levelStartVolume)
      .field("GamewonMusicVolume", &T::GamewonMusicVolume)
      .field("GameWonTadaVolume", &T::GameWonTadaVolume)
      .field("GameLostMusicVolume", &T::GameLostMusicVolume)
      .field("GameLostTadaVolume", &T::GameLostTadaVolume)
      .field("bellVolume", &T::bellVolume)
      .field("toyEntranceVolume", &T::toyEntranceVolume)
      .field("toyExitVolume", &T::toyExitVolume);
}

void scr_level_musicLibrary::Play(eng::AudioSource* source, const std::shared_ptr<const eng::AudioClip>& clip,
                                  float volume, bool loop) {
  // A missing clip leaves the source untouched, with its previous clip, volume and looping.
  if (!source || !clip) return;
  // Everything is set before play, so no volume or looping carries over from the sound before.
  source->setClip(clip);
  source->setVolume(volume);
  source->setLoop(loop);
  source->play();
}
