/*
 * Decides at start whether the checkpoint screen stays, by comparing the stored pending level with
 * the scene's.
 */
#include "game/progress/scr_ui_cp_skip.h"

#include "engine/core/ComponentType.h"
#include "engine/store/Saves.h"
#include "game/level/LevelUi.h"
#include "game/progress/ProgressUi.h"
#include "game/state/SaveKeys.h"

void scr_ui_cp_skip::describe(eng::TypeBuilder<scr_ui_cp_skip>& b) {
  b.field("everythingElse", &scr_ui_cp_skip::everythingElse);
}

void scr_ui_cp_skip::onStart() {
  eng::Store& store = eng::Saves::store();
  const int pending = store.loadInt(keys::showCPSelection);
  // On a match the pending value stays stored, since scr_ui_cp_confirmButton tests it too. The
  // zero test keeps level 0 from matching "nothing pending".
  if (pending != 0 && pending == progress_ui::sceneLevelNumber(gameObject().engine())) return;
  if (pending != 0) store.saveInt(keys::showCPSelection, 0);
  level_ui::setActive(everythingElse, false);
}
