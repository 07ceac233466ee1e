/*
 * Puts a confirmation box in front of leaving for "01_home". onCreate looks up the scene's loader
 * once; CallFunction later leaves through it, or loads the scene directly when there is none.
 * onFrame takes the whole option away once the night runs.
 */
#include "game/level/flow/scr_gameQuitOption.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/level/flow/scr_loadScene.h"
#include "game/level/scr_sceneManager.h"
#include "game/ui/SceneUi.h"
#include "game/ui/shell/UiClicks.h"

void scr_gameQuitOption::describe(eng::TypeBuilder<scr_gameQuitOption>& b) {
  using T = scr_gameQuitOption;
  b.field("confirmationBox", &T::confirmationBox)
      .field("mainButton", &T::mainButton)
      .op("ShowConfirmationBox", &T::ShowConfirmationBox)
      .op("HideConfirmationBox", &T::HideConfirmationBox)
      .op("CallFunction", &T::CallFunction);
}

void scr_gameQuitOption::onCreate() {
  // Found by name, so renaming "Canvas" in a scene sends CallFunction down its fallback.
  if (eng::GameObject* canvas = gameObject().engine().find("Canvas"))
    loader_ = canvas->getComponent<scr_loadScene>();
  // Without a mainButton the box keeps the state its scene gave it.
  if (mainButton) scene_ui::setActive(confirmationBox, false);
}

void scr_gameQuitOption::ShowConfirmationBox() {
  ui_clicks::normal(gameObject().engine());
  scene_ui::setActive(confirmationBox, true);
}

void scr_gameQuitOption::HideConfirmationBox() {
  ui_clicks::normal(gameObject().engine());
  scene_ui::setActive(confirmationBox, false);
}

void scr_gameQuitOption::CallFunction() {
  if (loader_) {
    loader_->LoadLevel("01_home");
    return;
  }
  // A scene without its ways out is broken content; the title still lets the player go on.
  eng::Log::error("quit option: no scr_loadScene on \"Canvas\"; going to the title");
  gameObject().engine().scenes().load("01_home");
}

// Quitting this way is offered only before the night starts.
void scr_gameQuitOption::onFrame() {
  // Switches off the component's own object; nothing in this class switches it on again.
  if (scr_sceneManager::GameStart) gameObject().setActive(false);
}
