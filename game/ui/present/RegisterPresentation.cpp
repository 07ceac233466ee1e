/*
 * Adds four screen components to the global type registry, each under a string that is separate
 * from the class name, so renaming a class leaves it unchanged.
 */
#include "game/ui/present/RegisterPresentation.h"

#include "engine/core/ComponentType.h"
#include "game/ui/present/scr_3dObject.h"
#include "game/ui/present/scr_buttoColorAlpha.h"
#include "game/ui/present/scr_joker.h"
#include "game/ui/present/scr_touchIndicator.h"

void registerPresentationTypes() {
  auto& types = eng::ComponentTypes::global();
  types.add<scr_joker>("scr_joker");
  types.add<scr_buttoColorAlpha>("scr_buttoColorAlpha");
  types.add<scr_3dObject>("scr_3dObject");
  types.add<scr_touchIndicator>("scr_touchIndicator");
}
