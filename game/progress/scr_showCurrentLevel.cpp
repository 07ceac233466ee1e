/*
 * Writes the translated day caption followed by the saved currentLevel plus one, so a stored 4
 * reads as day 5.
 */
#include "game/progress/scr_showCurrentLevel.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"
#include "game/ui/Translations.h"

void scr_showCurrentLevel::describe(eng::TypeBuilder<scr_showCurrentLevel>&) {}

void scr_showCurrentLevel::onStart() {
  const eng::Store& store = eng::Saves::store();
  scene_ui::setText(&gameObject(), Translations::Writing("day_caption", store.loadString(keys::lan)) +
                                       std::to_string(keys::plusOne(store.loadInt(keys::currentLevel))));
}

// Enabling repeats the same work, so a level or language saved while the object was off is picked
// up.
void scr_showCurrentLevel::onEnable() { onStart(); }
