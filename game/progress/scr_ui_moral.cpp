/*
 * Sets up the four-segment motivation bar from the saved value m each time the panel is enabled.
 * The first m segments are shown at scale 1 and the rest hidden; after a loss, the segment at
 * index m comes back with its animator running.
 */
#include "game/progress/scr_ui_moral.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_sceneManager.h"
#include "game/progress/ProgressUi.h"
#include "game/state/SaveKeys.h"

void scr_ui_moral::describe(eng::TypeBuilder<scr_ui_moral>& b) {
  b.field("bar", &scr_ui_moral::bar).field("Green_motivBox", &scr_ui_moral::Green_motivBox);
}

void scr_ui_moral::onEnable() {
  auto segment = [this](int i) -> eng::GameObject* {
    return i < static_cast<int>(bar.size()) ? bar[i] : nullptr;
  };
  // Stops an animator that an earlier enabling may have started.
  for (int i = 1; i < 4; ++i) progress_ui::enableAnimator(segment(i), false);

  const int m = eng::Saves::store().loadInt(keys::moral);
  if (m >= 0 && m <= 4)
    for (int i = 0; i < 4; ++i) {
      level_ui::setActive(segment(i), i < m);
      if (i < m) level_ui::setUniformScale(segment(i), 1);
    }

  if (scr_sceneManager::lost) {
    // This must follow the loop, which has just hidden segment m. With m = 2, segments 0 and 1
    // remain and index 2 is the one lost.
    if (m >= 1 && m <= 3) {
      level_ui::setActive(segment(m), true);
      progress_ui::enableAnimator(segment(m), true);
    }
  } else {
    level_ui::setActive(Green_motivBox, false);
  }
}
