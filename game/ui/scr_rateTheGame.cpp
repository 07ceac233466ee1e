/*
 * The store page address decides at each enabling whether the control shows, and the box's
 * operations build on one another: rating opens the page, saves the answer and closes the box.
 */
#include "game/ui/scr_rateTheGame.h"

#include "engine/core/GameObject.h"
#include "engine/services/OpenAddress.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"

void scr_rateTheGame::describe(eng::TypeBuilder<scr_rateTheGame>& b) {
  b.field("rateControl", &scr_rateTheGame::rateControl)
      .op("CallAndroidRateGame", &scr_rateTheGame::CallAndroidRateGame)
      .op("CallRateTheGame", &scr_rateTheGame::CallRateTheGame)
      .op("CloseThisBox", &scr_rateTheGame::CloseThisBox);
}

void scr_rateTheGame::onEnable() {
  const bool ratable = !eng::storePageAddress().empty();
  // A separate rateControl can be shown again at a later enabling, because this object stays
  // active to check.
  if (rateControl)
    rateControl->setActive(ratable);
  else if (!ratable)
    CloseThisBox();
}

void scr_rateTheGame::CallAndroidRateGame() {
  CallRateTheGame();
  eng::Saves::store().saveBool(keys::android_rate_done, true);
  CloseThisBox();
}

void scr_rateTheGame::CallRateTheGame() {
  if (const std::string page = eng::storePageAddress(); !page.empty()) eng::openAddress(page);
}

void scr_rateTheGame::CloseThisBox() { gameObject().setActive(false); }
