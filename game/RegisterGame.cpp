/*
 * Fills the engine's component type list through one registration function per subsystem, and
 * separately has the medal table read. Both functions only pass the work on and keep nothing
 * themselves.
 */
#include "game/RegisterGame.h"

#include "game/level/RegisterLevel.h"
#include "game/level/flow/RegisterSceneFlow.h"
#include "game/monsters/RegisterMonsters.h"
#include "game/powerups/RegisterPowerUps.h"
#include "game/progress/RegisterProgress.h"
#include "game/services/RegisterAdServices.h"
#include "game/state/MedalTable.h"
#include "game/state/RegisterState.h"
#include "game/toys/RegisterToys.h"
#include "game/ui/RegisterUiTexts.h"
#include "game/ui/anim/RegisterUiAnim.h"
#include "game/ui/present/RegisterPresentation.h"
#include "game/ui/audio/RegisterAudioLibraries.h"
#include "game/ui/shell/RegisterHomeShell.h"
#include "game/waves/RegisterWaves.h"

// Referenced types first: a reference field names its target type in load errors only if
// that type is already known.
void registerGameTypes() {
  registerStateTypes();
  registerUiTextTypes();
  registerAudioLibraryTypes();
  // Comes before the scene flow and the other parts that build on the level run. A new subsystem
  // goes after those its reference fields point to.
  registerLevelTypes();
  registerSceneFlowTypes();
  registerMonsterTypes();
  registerToyTypes();
  registerProgressTypes();
  registerUiAnimTypes();
  registerPowerUpTypes();
  registerHomeShellTypes();
  registerWaveTypes();
  registerAdServiceTypes();
  registerPresentationTypes();
}

// The returned table is dropped; the call is there for the reading it sets off.
void loadGameData() { medals::table(); }
