/*
 * Flips one flag in the stored preferences and makes two labels mirror it. No copy of the flag is
 * kept: refresh() reads it again on each enable and after each toggle.
 */
#include "game/level/flow/PauseMuteToggle.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/state/ServiceHooks.h"
#include "game/ui/SceneUi.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kButtonClip = 6;
}  // namespace

void PauseMuteToggle::describe(eng::TypeBuilder<PauseMuteToggle>& b) {
  using T = PauseMuteToggle;
  b.field("soundOnLabel", &T::soundOnLabel)
      .field("soundOffLabel", &T::soundOffLabel)
      .op("Toggle", &T::Toggle);
}

void PauseMuteToggle::onEnable() { refresh(); }

void PauseMuteToggle::Toggle() {
  // The whole set is read, changed in one place and written back, so the other preferences
  // survive.
  Preferences p = currentPreferences();
  p.muted = !p.muted;
  storePreferences(p);
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kButtonClip);
  refresh();
}

void PauseMuteToggle::refresh() {
  const bool muted = currentPreferences().muted;
  scene_ui::setActive(soundOnLabel, !muted);
  scene_ui::setActive(soundOffLabel, muted);
}
