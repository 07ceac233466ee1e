/*
 * Places the object anew each frame, either under the first touch or at `restPosition`. Closed
 * interaction, no touch, no camera or a finger on the interface all lead to the rest point.
 */
#include "game/powerups/scr_powerUpCatcher.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/level/scr_sceneManager.h"

void scr_powerUpCatcher::describe(eng::TypeBuilder<scr_powerUpCatcher>& b) {
  b.field("restPosition", &scr_powerUpCatcher::restPosition);
}

void scr_powerUpCatcher::onCreate() {
  if (restPosition == eng::Vec3{}) restPosition = transform().position();
}

void scr_powerUpCatcher::onFrame() {
  if (scr_sceneManager::interactionOn && eng::Input::touchCount() > 0) {
    const eng::Touch touch = eng::Input::touch(0);
    auto* camera = gameObject().engine().findObjectOfType<eng::Camera>();
    if (camera && !eng::Input::isOverInterface(touch.id)) {
      const eng::Vec2 w = camera->screenToWorld(touch.position);
      // The finger gives only x and y; depth stays that of the rest point.
      transform().setPosition({w.x, w.y, restPosition.z});
      return;
    }
  }
  transform().setPosition(restPosition);
}
