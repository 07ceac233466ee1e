/*
 * Switches the blast object off when called, leaving it ready for scr_BigBoss_main to switch on at
 * the next lost stage.
 */
#include "game/monsters/scr_bigBoss_blastRadius.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_bigBoss_blastRadius::describe(eng::TypeBuilder<scr_bigBoss_blastRadius>& b) {
  b.op("VanishAfterBlast", &scr_bigBoss_blastRadius::VanishAfterBlast);
}

void scr_bigBoss_blastRadius::VanishAfterBlast() { gameObject().setActive(false); }
