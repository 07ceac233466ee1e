/*
 * Adds the ad components to the engine's global type registry, each under a string equal to its
 * class name, which is the name the registry knows it by.
 */
#include "game/services/RegisterAdServices.h"

#include "engine/core/ComponentType.h"
#include "game/services/scr_adManager.h"
#include "game/services/scr_ad_managerNew.h"
#include "game/services/scr_messageBox_adLife.h"

void registerAdServiceTypes() {
  auto& types = eng::ComponentTypes::global();
  types.add<scr_adManager>("scr_adManager");
  types.add<scr_ad_managerNew>("scr_ad_managerNew");
  types.add<scr_messageBox_adLife>("scr_messageBox_adLife");
}
