#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class Engine;
template <class T>
class TypeBuilder;
}  // namespace eng

// The general sound library on the object tagged "music_library": interface and game sounds
// by index (0 reload, 1 child hit, 2 gun shot, 3-5 power-up slots, 6 button, 7 accept,
// 8 confirm, 9 refuse). Callers play them on a source of their choice, by default the
// interface source (tag "uiSfx").
class scr_music_libraryGeneral final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_music_libraryGeneral>& b);

  std::vector<std::shared_ptr<const eng::AudioClip>> soundClip;

  // Null for an index the library does not hold.
  std::shared_ptr<const eng::AudioClip> clip(int index) const;
  // Plays clip `index` once at volume 1 on `source`; nothing when either is missing.
  void PlayOn(eng::AudioSource* source, int index) const;
  // Plays clip `index` on the interface source (tag "uiSfx").
  void PlayClip(int index);

  // The library and the interface source of the running scene, when present.
  static scr_music_libraryGeneral* find(const eng::Engine& engine);
  static eng::AudioSource* findUiSource(const eng::Engine& engine);
  // Clip `index` of the scene's library, once at volume 1 on the interface source; nothing
  // without a library.
  static void PlayUi(const eng::Engine& engine, int index);
};
