/*
 * Adds the home shell's components to the global type registry, each under its own string. That
 * string is the registered name and is independent of the C++ class name, so a class can be
 * renamed while the string stays.
 */
#include "game/ui/shell/RegisterHomeShell.h"

#include "engine/core/ComponentType.h"
#include "game/ui/shell/scr_UIGAMEData.h"
#include "game/ui/shell/scr_bottomToolbar.h"
#include "game/ui/shell/scr_canvasManager.h"
#include "game/ui/shell/scr_closePopUp.h"
#include "game/ui/shell/scr_coinDisplay.h"
#include "game/ui/shell/scr_messageBoxButton.h"
#include "game/ui/shell/scr_messageBox_work.h"
#include "game/ui/shell/scr_offlineMessageBox.h"
#include "game/ui/shell/scr_settings.h"
#include "game/ui/shell/scr_ui_panelSwitch.h"
#include "game/ui/shell/scr_ui_privacyPolicy.h"

void registerHomeShellTypes() {
  // add takes the class as a template argument, so a new component needs its header included above
  // as well as a line here.
  auto& types = eng::ComponentTypes::global();
  types.add<scr_ui_panelSwitch>("scr_ui_panelSwitch");
  types.add<scr_bottomToolbar>("scr_bottomToolbar");
  types.add<scr_canvasManager>("scr_canvasManager");
  types.add<scr_closePopUp>("scr_closePopUp");
  types.add<scr_coinDisplay>("scr_coinDisplay");
  types.add<scr_messageBox_work>("scr_messageBox_work");
  types.add<scr_messageBoxButton>("scr_messageBoxButton");
  types.add<scr_offlineMessageBox>("scr_offlineMessageBox");
  types.add<scr_settings>("scr_settings");
  types.add<scr_ui_privacyPolicy>("scr_ui_privacyPolicy");
  types.add<scr_UIGAMEData>("scr_UIGAMEData");
}
