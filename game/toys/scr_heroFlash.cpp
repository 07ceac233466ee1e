/*
 * Switches the playable toy on and off through nowShowObj, doing nothing while that is null, and
 * switches off the flash's own object through VanishNow.
 */
#include "game/toys/scr_heroFlash.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_heroFlash::describe(eng::TypeBuilder<scr_heroFlash>& b) {
  b.field("nowShowObj", &scr_heroFlash::nowShowObj)
      .op("NowShow", &scr_heroFlash::NowShow)
      .op("NowHide", &scr_heroFlash::NowHide)
      .op("VanishNow", &scr_heroFlash::VanishNow);
}

void scr_heroFlash::NowShow() {
  if (nowShowObj) nowShowObj->setActive(true);
}

void scr_heroFlash::NowHide() {
  if (nowShowObj) nowShowObj->setActive(false);
}

// scr_heroManager starts a flash only while this object is inactive.
void scr_heroFlash::VanishNow() { gameObject().setActive(false); }
