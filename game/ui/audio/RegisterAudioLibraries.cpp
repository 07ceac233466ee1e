/*
 * Adds the clip libraries, the home music and the components that sound or vary a single object's
 * audio source to the engine's global type registry, each under a string spelt like its class.
 */
#include "game/ui/audio/RegisterAudioLibraries.h"

#include "engine/core/ComponentType.h"
#include "game/ui/audio/scr_gameSound_sfx.h"
#include "game/ui/audio/scr_level_musicLibrary.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"
#include "game/ui/audio/scr_sound_volumeRandomizer.h"
#include "game/ui/audio/scr_ui_buttonSFX.h"
#include "game/ui/audio/scr_ui_uiMusic.h"

void registerAudioLibraryTypes() {
  auto& types = eng::ComponentTypes::global();
  types.add<scr_music_libraryGeneral>("scr_music_libraryGeneral");
  types.add<scr_level_musicLibrary>("scr_level_musicLibrary");
  types.add<scr_ui_buttonSFX>("scr_ui_buttonSFX");
  types.add<scr_ui_uiMusic>("scr_ui_uiMusic");
  types.add<scr_gameSound_sfx>("scr_gameSound_sfx");
  types.add<scr_sound_volumeRandomizer>("scr_sound_volumeRandomizer");
}
