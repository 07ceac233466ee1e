/*
 * Registers the interface animator under its name in the engine's global type table.
 */
#include "game/ui/anim/RegisterUiAnim.h"

#include "engine/core/ComponentType.h"
#include "game/ui/anim/scr_ui_animate.h"

void registerUiAnimTypes() {
  auto& types = eng::ComponentTypes::global();
  types.add<scr_ui_animate>("scr_ui_animate");
}
