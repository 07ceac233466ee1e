/*
 * Adds the state components to the engine's global type registry, each under its class name as a
 * string, so it has to run before the registry is asked for one of them.
 */
#include "game/state/RegisterState.h"

#include "engine/core/ComponentType.h"
#include "game/state/dummyScript.h"
#include "game/state/scr_DontDestroy.h"
#include "game/state/scr_fixesAndCorrections.h"
#include "game/state/scr_gameData.h"

void registerStateTypes() {
  auto& types = eng::ComponentTypes::global();
  types.add<scr_gameData>("scr_gameData");
  types.add<scr_DontDestroy>("scr_DontDestroy");
  types.add<scr_fixesAndCorrections>("scr_fixesAndCorrections");
  types.add<dummyScript>("dummyScript");
}
