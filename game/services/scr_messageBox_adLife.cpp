/*
 * Keeps its object visible after a rewarded replay and hides it otherwise, at the first tick or as
 * soon as GameStart is set.
 */
#include "game/services/scr_messageBox_adLife.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

void scr_messageBox_adLife::describe(eng::TypeBuilder<scr_messageBox_adLife>&) {}

void scr_messageBox_adLife::onStart() {
  eng::Store& store = eng::Saves::store();
  if (store.loadBool(keys::adLife)) {
    // Used up on reading, so the next start finds false.
    store.saveBool(keys::adLife, false);
    return;
  }
  gameObject().setActive(false);
}

void scr_messageBox_adLife::onFrame() {
  if (scr_sceneManager::GameStart) gameObject().setActive(false);
}
