/*
 * Adds up an angle in `t` and writes it as the whole rotation, so a rotation set elsewhere is
 * overwritten next frame.
 */
#include "game/monsters/scr_objRotate.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void scr_objRotate::describe(eng::TypeBuilder<scr_objRotate>& b) {
  b.field("t", &scr_objRotate::t).field("speed", &scr_objRotate::speed);
}

void scr_objRotate::onFrame() {
  t += eng::Time::delta() * speed;
  transform().setRotation(-t);  // about (0, 0, -1): clockwise
}
