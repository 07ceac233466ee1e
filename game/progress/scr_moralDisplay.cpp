/*
 * Copies the wording from the game data's ReturnMoralValue into this object's text on enabling and
 * again every frame, so a change of motivation shows without any notification.
 */
#include "game/progress/scr_moralDisplay.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "game/level/LevelUi.h"
#include "game/state/scr_gameData.h"

void scr_moralDisplay::describe(eng::TypeBuilder<scr_moralDisplay>&) {}

void scr_moralDisplay::onEnable() { show(); }
void scr_moralDisplay::onFrame() { show(); }

void scr_moralDisplay::show() {
  // The search repeats until the tagged object turns up with its component; after that the stored
  // pointer is reused.
  if (!gameData)
    if (auto* o = gameObject().engine().findWithTag("gameData")) gameData = o->getComponent<scr_gameData>();
  if (gameData) level_ui::setText(&gameObject(), gameData->ReturnMoralValue());
}
