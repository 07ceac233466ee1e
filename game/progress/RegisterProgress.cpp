/*
 * Enters the progress components in the shared type registry, each under a string equal to its
 * class name. Lookups by registered name depend on these strings, so renaming a class calls for
 * care with its string too. Types that others refer to come before those that refer to them, and a
 * new type should be placed by the same rule.
 */
#include "game/progress/RegisterProgress.h"

#include "engine/core/ComponentType.h"
#include "game/progress/scr_ui_lineRender.h"
#include "game/progress/scr_levelButton.h"
#include "game/progress/scr_levelIndicator.h"
#include "game/progress/scr_showCurrentLevel.h"
#include "game/progress/scr_ui_dayChangeAnimation.h"
#include "game/progress/scr_ui_levelProgress.h"
#include "game/progress/scr_toySelect_animations.h"
#include "game/progress/scr_ui_unlockToy.h"
#include "game/progress/scr_ui_toySelect.h"
#include "game/progress/scr_ui_scrollBar_toy.h"
#include "game/progress/MedalHowTo.h"
#include "game/progress/ToyFacts.h"
#include "game/progress/scr_ui_toyShowcase.h"
#include "game/progress/scr_moralDisplay.h"
#include "game/progress/scr_myNameReveal.h"
#include "game/progress/scr_ui_badgeManager.h"
#include "game/progress/scr_ui_cp_confirmButton.h"
#include "game/progress/scr_ui_cp_final.h"
#include "game/progress/scr_ui_cp_skip.h"
#include "game/progress/scr_ui_medalCounter.h"
#include "game/progress/scr_ui_moral.h"
#include "game/progress/scr_ui_motivationBarManager.h"
#include "game/progress/scr_ui_storyBook_collection.h"

void registerProgressTypes() {
  // The registry is the global one, so these names share one space with the types registered by
  // other folders and must not clash with them.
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
  // The launch line before the buttons that refer to it; the animation and buy button before
  // the tile.
  types.add<scr_ui_lineRender>("scr_ui_lineRender");
  // The button finds the launch line on the tagged panel and the motivation bar's manager on its
  // own bar, both by type; both are registered above.
  types.add<scr_levelButton>("scr_levelButton");
  // This mark works only with its own child objects and the store, so it depends on no other type
  // in the list.
  types.add<scr_levelIndicator>("scr_levelIndicator");
  types.add<scr_showCurrentLevel>("scr_showCurrentLevel");
  types.add<scr_ui_dayChangeAnimation>("scr_ui_dayChangeAnimation");
  types.add<scr_ui_levelProgress>("scr_ui_levelProgress");
  types.add<scr_toySelect_animations>("scr_toySelect_animations");
  types.add<scr_ui_unlockToy>("scr_ui_unlockToy");
  types.add<scr_ui_toySelect>("scr_ui_toySelect");
  types.add<scr_ui_scrollBar_toy>("scr_ui_scrollBar_toy");
  types.add<scr_ui_toyShowcase>("scr_ui_toyShowcase");
  // ToyFacts and MedalHowTo hold text and plain object references, and look for no other progress
  // component, so the order doesn't bind them.
  types.add<ToyFacts>("ToyFacts");
  types.add<MedalHowTo>("MedalHowTo");
  types.add<scr_ui_storyBook_collection>("scr_ui_storyBook_collection");
  types.add<scr_myNameReveal>("scr_myNameReveal");
}
