/*
 * Shows or hides the aim marker late in each frame and moves it to the target that the aim control
 * worked out in its own frame step.
 */
#include "game/toys/scr_aimCursor.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/scr_sceneManager.h"
#include "game/toys/scr_gunAngleCtrl.h"

void scr_aimCursor::describe(eng::TypeBuilder<scr_aimCursor>&) {}

// After every frame's aiming, so the marker shows where the arm now points.
void scr_aimCursor::onLateFrame() {
  const scr_gunAngleCtrl* aim = gameObject().engine().findObjectOfType<scr_gunAngleCtrl>();
  const bool aiming = aim && aim->fingerAdjusted && aim->notOnUI && scr_sceneManager::interactionOn &&
                      eng::Input::touchCount() > 0;
  if (aiming) {
    // Only x and y follow the aim; the marker keeps its own z, so the target's depth never moves
    // it.
    eng::Vec3 p = transform().position();
    p.x = aim->target.x;
    p.y = aim->target.y;
    transform().setPosition(p);
  }
  if (auto* picture = gameObject().getComponent<eng::SpriteRenderer>()) picture->setEnabled(aiming);
}
