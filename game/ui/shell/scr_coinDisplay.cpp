/*
 * Writes the saved coin count into the text of its own object, on enabling and on request.
 */
#include "game/ui/shell/scr_coinDisplay.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"

void scr_coinDisplay::describe(eng::TypeBuilder<scr_coinDisplay>& b) {
  b.op("coinCountUpdated", &scr_coinDisplay::coinCountUpdated);
}

void scr_coinDisplay::onEnable() { coinCountUpdated(); }

// Reads the store afresh, so a new count must be saved before this is called.
void scr_coinDisplay::coinCountUpdated() {
  scene_ui::setText(&gameObject(), std::to_string(eng::Saves::store().loadInt(keys::coinCount)));
}
