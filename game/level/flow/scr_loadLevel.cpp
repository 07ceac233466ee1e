/*
 * Switches to the named scene, first setting the time scale to 1 so that a paused level does not
 * hand on its stopped clock.
 */
#include "game/level/flow/scr_loadLevel.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void scr_loadLevel::describe(eng::TypeBuilder<scr_loadLevel>& b) {
  b.op("LoadLevel", &scr_loadLevel::LoadLevel).namesScene();
}

void scr_loadLevel::LoadLevel(std::string levelName) {
  eng::Time::setScale(1);
  gameObject().engine().scenes().load(levelName);
}
