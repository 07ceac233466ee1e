#include "game/progress/RegisterProgress.h"

#include "engine/core/ComponentType.h"
#include "game/progress/scr_moralDisplay.h"
#include "game/progress/scr_ui_badgeManager.h"
#include "game/progress/scr_ui_cp_confirmButton.h"
#include "game/progress/scr_ui_cp_final.h"
#include "game/progress/scr_ui_cp_skip.h"
#include "game/progress/scr_ui_medalCounter.h"
#include "game/progress/scr_ui_moral.h"
#include "game/progress/scr_ui_motivationBarManager.h"

void registerProgressTypes() {
  auto& types = eng::ComponentTypes::global();
  // The final panel first: the confirmation refers to it.
  types.add<scr_ui_cp_final>("scr_ui_cp_final");
  types.add<scr_ui_cp_confirmButton>("scr_ui_cp_confirmButton");
  types.add<scr_ui_cp_skip>("scr_ui_cp_skip");
  types.add<scr_ui_badgeManager>("scr_ui_badgeManager");
  types.add<scr_ui_medalCounter>("scr_ui_medalCounter");
  types.add<scr_ui_moral>("scr_ui_moral");
  types.add<scr_ui_motivationBarManager>("scr_ui_motivationBarManager");
  types.add<scr_moralDisplay>("scr_moralDisplay");
}
