/*
 * Copies the object's position into currentVect every frame and carries out a requested move.
 */
#include "game/state/dummyScript.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

void dummyScript::describe(eng::TypeBuilder<dummyScript>& b) {
  b.field("apply", &dummyScript::apply)
      .field("applyVect", &dummyScript::applyVect)
      .field("currentVect", &dummyScript::currentVect);
}

void dummyScript::onFrame() {
  currentVect = transform().position();
  if (apply) {
    // currentVect keeps the position from before the move until the next frame.
    transform().setPosition(currentVect + applyVect);
    apply = false;
  }
}
