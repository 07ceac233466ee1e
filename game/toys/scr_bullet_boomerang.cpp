/*
 * Turns the picture by elapsed time: 2250 degrees a second, or 37.5 in a 1/60-second frame.
 */
#include "game/toys/scr_bullet_boomerang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void scr_bullet_boomerang::onFrame() {
  eng::Transform& tr = transform();
  tr.setLocalRotation(tr.localRotation() + kDegreesPerSecond * eng::Time::delta());
}
