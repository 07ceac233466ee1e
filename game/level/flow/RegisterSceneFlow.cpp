/*
 * Adds the scene-flow component classes to the same global type list that the level run fills,
 * each under a text name.
 */
#include "game/level/flow/RegisterSceneFlow.h"

#include "engine/core/ComponentType.h"
#include "game/level/flow/PauseMuteToggle.h"
#include "game/level/flow/PauseQuitQuestion.h"
#include "game/level/flow/scr_GameLoadingManager.h"
#include "game/level/flow/scr_backKey.h"
#include "game/level/flow/scr_gameQuitOption.h"
#include "game/level/flow/scr_heroSwitchButton.h"
#include "game/level/flow/scr_loadLevel.h"
#include "game/level/flow/scr_loadScene.h"
#include "game/level/flow/scr_pause.h"
#include "game/level/flow/scr_restartCurrentLevele.h"
#include "game/level/flow/scr_switchBetweenLevels.h"
#include "game/level/flow/scr_ui_loadingScreen_image.h"
#include "game/level/flow/scr_weeklyPage.h"

// Called after registerLevelTypes(), so the level run's types are already known when these are
// described. The names are plain strings that must be kept in step with the classes by hand, odd
// spellings such as "scr_restartCurrentLevele" included.
void registerSceneFlowTypes() {
  auto& types = eng::ComponentTypes::global();
  types.add<scr_loadScene>("scr_loadScene");
  types.add<scr_GameLoadingManager>("scr_GameLoadingManager");
  types.add<scr_pause>("scr_pause");
  types.add<scr_restartCurrentLevele>("scr_restartCurrentLevele");
  types.add<scr_heroSwitchButton>("scr_heroSwitchButton");
  types.add<scr_switchBetweenLevels>("scr_switchBetweenLevels");
  types.add<scr_loadLevel>("scr_loadLevel");
  types.add<scr_weeklyPage>("scr_weeklyPage");
  types.add<scr_ui_loadingScreen_image>("scr_ui_loadingScreen_image");
  types.add<PauseMuteToggle>("PauseMuteToggle");
  types.add<PauseQuitQuestion>("PauseQuitQuestion");
  // Has a reference field to scr_pause, so it stays below that type's line.
  types.add<scr_backKey>("scr_backKey");
  types.add<scr_gameQuitOption>("scr_gameQuitOption");
}
