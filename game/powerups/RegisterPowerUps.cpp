/*
 * Enters the power-up components in the shared type table, each under a string key equal to its
 * class name. It happens in one explicit call, not through static initialisers, so the call must
 * come before anything looks these types up by name. A new power-up component needs both its
 * header included above and a line in the function.
 */
#include "game/powerups/RegisterPowerUps.h"

#include "engine/core/ComponentType.h"
#include "game/powerups/scr_UI_slotUnlockTutor.h"
#include "game/powerups/scr_bottom_powerUpSlot.h"
#include "game/powerups/scr_dreamBurstCircle.h"
#include "game/powerups/scr_powerUPSpawner.h"
#include "game/powerups/scr_powerUPUnlocks.h"
#include "game/powerups/scr_powerUpCatcher.h"
#include "game/powerups/scr_powerUpCollect.h"
#include "game/powerups/scr_powerUpHolder.h"
#include "game/powerups/scr_powerUpMasterUi.h"
#include "game/powerups/scr_powerUpSelection.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/powerups/scr_pu_dreamBurst.h"
#include "game/powerups/scr_pu_dreamBurst_radius.h"
#include "game/powerups/scr_pu_freeze.h"
#include "game/powerups/scr_pu_infinite.h"
#include "game/powerups/scr_pu_movement.h"
#include "game/powerups/scr_pu_plusOne.h"
#include "game/powerups/scr_ui_SlotUnlock.h"
#include "game/powerups/scr_ui_powerUp_manager.h"
#include "game/powerups/scr_ui_watchAdSlot.h"

void registerPowerUpTypes() {
  // The reference matters: entries must go into the shared table itself, not into a local copy
  // that ends with this function.
  auto& types = eng::ComponentTypes::global();
  types.add<scr_UI_slotUnlockTutor>("scr_UI_slotUnlockTutor");
  types.add<scr_bottom_powerUpSlot>("scr_bottom_powerUpSlot");
  types.add<scr_dreamBurstCircle>("scr_dreamBurstCircle");
  // The keys are typed by hand and mix "UP" and "Up", so copy the class spelling exactly; the
  // compiler does not compare the string with the type.
  types.add<scr_powerUPSpawner>("scr_powerUPSpawner");
  types.add<scr_powerUPUnlocks>("scr_powerUPUnlocks");
  types.add<scr_powerUpCatcher>("scr_powerUpCatcher");
  types.add<scr_powerUpCollect>("scr_powerUpCollect");
  types.add<scr_powerUpHolder>("scr_powerUpHolder");
  types.add<scr_powerUpMasterUi>("scr_powerUpMasterUi");
  types.add<scr_powerUpSelection>("scr_powerUpSelection");
  types.add<scr_powerUpSelector>("scr_powerUpSelector");
  types.add<scr_pu_dreamBurst>("scr_pu_dreamBurst");
  types.add<scr_pu_dreamBurst_radius>("scr_pu_dreamBurst_radius");
  types.add<scr_pu_freeze>("scr_pu_freeze");
  types.add<scr_pu_infinite>("scr_pu_infinite");
  types.add<scr_pu_movement>("scr_pu_movement");
  types.add<scr_pu_plusOne>("scr_pu_plusOne");
  types.add<scr_ui_SlotUnlock>("scr_ui_SlotUnlock");
  types.add<scr_ui_powerUp_manager>("scr_ui_powerUp_manager");
  types.add<scr_ui_watchAdSlot>("scr_ui_watchAdSlot");
}
