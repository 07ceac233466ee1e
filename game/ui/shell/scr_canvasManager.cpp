/*
 * Switches the title scene between its two views and loads the map scene on request. Which view is
 * open is held only in the active states of the two objects.
 */
#include "game/ui/shell/scr_canvasManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/ui/SceneUi.h"

void scr_canvasManager::describe(eng::TypeBuilder<scr_canvasManager>& b) {
  using T = scr_canvasManager;
  b.field("home", &T::home)
      .field("stages", &T::stages)
      .op("GoToHome", &T::GoToHome)
      .op("GoToStages", &T::GoToStages)
      .op("OpenLevelScreen", &T::OpenLevelScreen);
}

// Sets a known face at the start, whatever active states the scene was saved with.
void scr_canvasManager::onStart() { GoToHome(); }

// The two faces take turns, so showing one hides the other.
void scr_canvasManager::GoToHome() {
  scene_ui::setActive(stages, false);
  scene_ui::setActive(home, true);
}

void scr_canvasManager::GoToStages() {
  scene_ui::setActive(home, false);
  scene_ui::setActive(stages, true);
}

// Replaces the scene by name, so the string must match the name of the map scene.
void scr_canvasManager::OpenLevelScreen() { gameObject().engine().scenes().load("03_home_2"); }
