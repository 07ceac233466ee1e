
/*
 * Plays clips by index, finding the library and the interface source by tag at each call instead
 * of keeping them. PlayClip uses this library and PlayUi the one found in the scene; both end in
 * PlayOn.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

void scr_music_libraryGeneral::describe(eng::TypeBuilder<scr_music_libraryGeneral>& b) {
  b.field("soundClip", &scr_music_libraryGeneral::soundClip)
      .op("PlayClip", &scr_music_libraryGeneral::PlayClip);
}

std::shared_ptr<const eng::AudioClip> scr_music_libraryGeneral::clip(int index) const {
  // With three clips, 0 to 2 pass while -1 and 3 give null.
  if (index < 0 || index >= static_cast<int>(soundClip.size())) return nullptr;
  return soundClip[static_cast<size_t>(index)];
}

void scr_music_libraryGeneral::PlayOn(eng::AudioSource* source, int index) const {
  auto c = clip(index);
  if (!source || !c) return;
  source->setClip(c);
  // The interface source also serves the click sounds, whose SetVolume may have left another
  // volume on it.
  source->setVolume(1);
  source->play();
}

void scr_music_libraryGeneral::PlayClip(int index) { PlayOn(findUiSource(gameObject().engine()), index); }

void scr_music_libraryGeneral::PlayUi(const eng::Engine& engine, int index) {
  if (auto* lib = find(engine)) lib->PlayOn(findUiSource(engine), index);
}

scr_music_libraryGeneral* scr_music_libraryGeneral::find(const eng::Engine& engine) {
  // The level music library sits under the same tag, so the search goes on until an object has
  // this component.
  for (auto* o : engine.findAllWithTag("music_library"))
    if (auto* lib = o->getComponent<scr_music_libraryGeneral>()) return lib;
  return nullptr;
}

eng::AudioSource* scr_music_libraryGeneral::findUiSource(const eng::Engine& engine) {
  auto* o = engine.findWithTag("uiSfx");
  return o ? o->getComponent<eng::AudioSource>() : nullptr;
}
