/*
 * Keeps the box and its close button hidden at creation, then shows the button whenever the box is
 * enabled.
 */
#include "game/ui/shell/scr_messageBoxButton.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/ui/SceneUi.h"

void scr_messageBoxButton::describe(eng::TypeBuilder<scr_messageBoxButton>& b) {
  b.field("oppsButton", &scr_messageBoxButton::oppsButton);
}

void scr_messageBoxButton::onCreate() {
  scene_ui::setActive(oppsButton, false);
  // Switches off the component's own object, so another object must show the box.
  gameObject().setActive(false);
}

void scr_messageBoxButton::onEnable() { scene_ui::setActive(oppsButton, true); }
