/*
 * Makes five text components known to the engine's global type registry, each under its own class
 * name.
 */
#include "game/ui/RegisterUiTexts.h"

#include "engine/core/ComponentType.h"
#include "game/ui/Translations.h"
#include "game/ui/scr_quitBoxTextManager.h"
#include "game/ui/scr_quitGameBox.h"
#include "game/ui/scr_rateTheGame.h"
#include "game/ui/scr_ui_allText.h"

void registerUiTextTypes() {
  auto& types = eng::ComponentTypes::global();
  // These strings are the names that lookups by registered type name, such as
  // scene_ui::componentNamed, have to match, so renaming a class must not change them unnoticed.
  types.add<Translations>("Translations");
  types.add<scr_ui_allText>("scr_ui_allText");
  types.add<scr_quitBoxTextManager>("scr_quitBoxTextManager");
  types.add<scr_rateTheGame>("scr_rateTheGame");
  types.add<scr_quitGameBox>("scr_quitGameBox");
}
