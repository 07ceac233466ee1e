#include "game/progress/scr_ui_unlockToy.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "game/progress/scr_toySelect_animations.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/SceneUi.h"
#include "game/ui/shell/UiClicks.h"

void scr_ui_unlockToy::describe(eng::TypeBuilder<scr_ui_unlockToy>& b) {
  b.field("toyNumber", &scr_ui_unlockToy::toyNumber).op("UnlockNewToy", &scr_ui_unlockToy::UnlockNewToy);
}

void scr_ui_unlockToy::UnlockNewToy() {
  eng::Engine& engine = gameObject().engine();
  eng::Store& store = eng::Saves::store();
  const int cost = scr_gameData::ReturnCostOfHeroes(toyNumber);
  const int coins = store.loadInt(keys::coinCount);
  // The button is shown only when the toy can be paid for; a press that arrives anyway (a
  // stale tile, a scripted call) must not take coins into the negative or sell a toy twice.
  if (store.loadInt(keys::hero(toyNumber), -1) != 0 || coins < cost) {
    ui_clicks::refusal(engine);
    return;
  }
  ui_clicks::toyUnlocked(engine);
  store.saveInt(keys::coinCount, coins - cost);
  store.saveInt(keys::hero(toyNumber), 1);
  if (eng::GameObject* display = engine.findWithTag("coinCountText"))
    display->sendMessage("coinCountUpdated");
  if (eng::GameObject* page = engine.find("toys")) {
    page->setActive(false);
    page->setActive(true);
  }
  if (eng::GameObject* tile = gameObject().parent())
    if (eng::GameObject* picture = scene_ui::findDescendant(*tile, "toyImage"))
      if (auto* a = picture->getComponent<scr_toySelect_animations>()) a->IamUnlocked();
}
