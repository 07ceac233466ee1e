/*
 * One component serves both the home screens, where confirming quits the game, and the other
 * scenes, where confirming leads back to the home scene; homeScreen chooses between them. Only the
 * home variant listens for the back key, while the other one removes itself from view once the
 * level starts.
 */
#include "game/ui/shell/scr_gameQuitOption.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/level/flow/scr_loadLevel.h"
#include "game/level/scr_sceneManager.h"
#include "game/ui/SceneUi.h"
#include "game/ui/shell/UiClicks.h"
#include "game/ui/shell/scr_ui_panelSwitch.h"

void scr_gameQuitOption::describe(eng::TypeBuilder<scr_gameQuitOption>& b) {
  using T = scr_gameQuitOption;
  b.field("confirmationBox", &T::confirmationBox)
      .field("mainButton", &T::mainButton)
      .field("homeScreen", &T::homeScreen)
      .field("panelSwitch", &T::panelSwitch)
      .op("ShowConfirmationBox", &T::ShowConfirmationBox)
      .op("HideConfirmationBox", &T::HideConfirmationBox)
      .op("CallFunction", &T::CallFunction);
}

void scr_gameQuitOption::onCreate() {
  if (eng::GameObject* canvas = gameObject().engine().find("Canvas")) loader_ = canvas->getComponent<scr_loadLevel>();
  // An instance with neither flag set leaves the box as it finds it.
  if (mainButton || homeScreen) scene_ui::setActive(confirmationBox, false);
}

// Checks the whole hierarchy, so a box under a hidden parent does not count as shown.
bool scr_gameQuitOption::boxShown() const { return confirmationBox && confirmationBox->activeInHierarchy(); }

void scr_gameQuitOption::ShowConfirmationBox() {
  ui_clicks::normal(gameObject().engine());
  scene_ui::setActive(confirmationBox, true);
}

void scr_gameQuitOption::HideConfirmationBox() {
  ui_clicks::normal(gameObject().engine());
  scene_ui::setActive(confirmationBox, false);
}

void scr_gameQuitOption::CallFunction() {
  eng::Engine& engine = gameObject().engine();
  ui_clicks::commit(engine);
  if (homeScreen) engine.requestQuit();
  else if (loader_) loader_->LoadLevel("01_home");
  else engine.scenes().load("01_home");
}

void scr_gameQuitOption::onFrame() {
  if (!homeScreen) {
    // Deactivates the whole object, not just this component.
    if (scr_sceneManager::GameStart) gameObject().setActive(false);
    return;
  }
  if (!eng::Input::backPressed()) return;
  // Back closes the topmost thing first: the box itself, then an open panel.
  if (boxShown()) HideConfirmationBox();
  else if (panelSwitch && panelSwitch->panelOpen()) panelSwitch->Switch(-1);
  else ShowConfirmationBox();
}
