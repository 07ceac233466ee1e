/*
 * Adds the level run's component classes to the engine's global type list, each under a text name.
 */
#include "game/level/RegisterLevel.h"

#include "engine/core/ComponentType.h"
#include "game/level/NightCoinCounter.h"
#include "game/level/NightHint.h"
#include "game/level/scr_badDream.h"
#include "game/level/scr_bulb.h"
#include "game/level/scr_cameraAnimation.h"
#include "game/level/scr_gameReward.h"
#include "game/level/scr_gameStartButton.h"
#include "game/level/scr_healthDisplay.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_roomController.h"
#include "game/level/scr_sceneManager.h"
#include "game/level/scr_sleepingBaby_main.h"
#include "game/level/scr_starMgmt.h"
#include "game/level/scr_uiAnimate2.h"

// Each string is written by hand beside its class and nothing ties the two together: a renamed
// class keeps its old registered name until the string is changed as well. A new level component
// needs both its include above and a line here.
void registerLevelTypes() {
  // The reference matters: the types have to land in the one shared list that the other subsystems
  // add to.
  auto& types = eng::ComponentTypes::global();
  types.add<scr_sceneManager>("scr_sceneManager");
  types.add<scr_gameStartButton>("scr_gameStartButton");
  types.add<scr_starMgmt>("scr_starMgmt");
  types.add<scr_gameReward>("scr_gameReward");
  types.add<scr_levelStats>("scr_levelStats");
  types.add<scr_sleepingBaby_main>("scr_sleepingBaby_main");
  types.add<scr_healthDisplay>("scr_healthDisplay");
  types.add<scr_badDream>("scr_badDream");
  types.add<scr_roomController>("scr_roomController");
  types.add<NightCoinCounter>("NightCoinCounter");
  types.add<NightHint>("NightHint");
  types.add<scr_cameraAnimation>("scr_cameraAnimation");
  types.add<scr_bulb>("scr_bulb");
  types.add<scr_uiAnimate2>("scr_uiAnimate2");
}
