/*
 * Turns a back press into at most one action, trying the cases in order and returning at the first
 * that applies. It opens and closes nothing itself but calls the button, pause menu or quit box
 * concerned.
 */
#include "game/level/flow/scr_backKey.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/level/flow/scr_pause.h"
#include "game/level/scr_sceneManager.h"
#include "game/ui/scr_quitGameBox.h"

void scr_backKey::describe(eng::TypeBuilder<scr_backKey>& b) {
  b.field("closeControls", &scr_backKey::closeControls)
      .field("pause", &scr_backKey::pause)
      .field("quitBox", &scr_backKey::quitBox)
      .op("Back", &scr_backKey::Back);
}

void scr_backKey::onFrame() {
  if (eng::Input::backPressed()) Back();
}

void scr_backKey::Back() {
  for (eng::GameObject* control : closeControls) {
    if (!control || !control->activeInHierarchy()) continue;
    if (auto* button = control->getComponent<eng::Button>()) button->Press();
    // Returns even when the control has no Button, so nothing behind an open dialog reacts.
    return;
  }
  if (quitBox && quitBox->shown()) {
    quitBox->HideConfirmationBox();
    return;
  }
  if (pause) {
    if (scr_sceneManager::GameStart && !scr_sceneManager::won && !scr_sceneManager::lost &&
        !pause->menuShown())
      pause->TogglePause();
    // Reached whether or not the night was paused, so a level never opens the quit confirmation
    // below.
    return;
  }
  if (quitBox) quitBox->ShowConfirmationBox();
}
