/*
 * Writes the number of earned medals into the object's own text each time it is enabled.
 */
#include "game/progress/scr_ui_medalCounter.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/store/Saves.h"
#include "game/level/LevelUi.h"
#include "game/progress/MedalCatalogue.h"
#include "game/state/SaveKeys.h"

void scr_ui_medalCounter::describe(eng::TypeBuilder<scr_ui_medalCounter>&) {}

int scr_ui_medalCounter::EarnedMedals() {
  const eng::Store& store = eng::Saves::store();
  int n = 0;
  // A medal with no stored value reads as -1 and is not counted.
  for (int i = 0; i < medal_catalogue::kCount; ++i)
    if (store.loadInt(keys::medals(i), -1) >= 0) ++n;
  return n;
}

void scr_ui_medalCounter::onEnable() {
  // The total is written out here while the count runs to medal_catalogue::kCount, so the two have
  // to change together.
  level_ui::setText(&gameObject(), std::to_string(EarnedMedals()) + "/52");
}
