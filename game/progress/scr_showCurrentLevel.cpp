#include "game/progress/scr_showCurrentLevel.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"

void scr_showCurrentLevel::describe(eng::TypeBuilder<scr_showCurrentLevel>&) {}

void scr_showCurrentLevel::onStart() {
  scene_ui::setText(&gameObject(), "Day " + std::to_string(keys::plusOne(eng::Saves::store().loadInt(keys::currentLevel))));
}

void scr_showCurrentLevel::onEnable() { onStart(); }
