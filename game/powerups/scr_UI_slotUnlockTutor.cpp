/*
 * Saves a flag on the first creation and leaves the hint visible; later creations find the flag
 * and switch the object off.
 */
#include "game/powerups/scr_UI_slotUnlockTutor.h"

#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/state/SaveKeys.h"

void scr_UI_slotUnlockTutor::onCreate() {
  auto& store = eng::Saves::store();
  if (store.loadBool(keys::showPowerUpTutor2))
    gameObject().setActive(false);
  else
    store.saveBool(keys::showPowerUpTutor2, true);
}
