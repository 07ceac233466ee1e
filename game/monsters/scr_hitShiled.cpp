/*
 * Lights the first handShield object for 0.07 seconds per hit, with t4 as the time since the last
 * one.
 */
#include "game/monsters/scr_hitShiled.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void scr_hitShiled::describe(eng::TypeBuilder<scr_hitShiled>& b) {
  b.field("handShield", &scr_hitShiled::handShield)
      .field("t4", &scr_hitShiled::t4)
      .op("HitTheShield", &scr_hitShiled::HitTheShield);
}

void scr_hitShiled::showFlash(bool on) {
  if (!handShield.empty() && handShield[0]) handShield[0]->setActive(on);
}

void scr_hitShiled::onCreate() { showFlash(false); }

void scr_hitShiled::HitTheShield() {
  // Restarting the timer means that hits in quick succession keep the flash lit.
  t4 = 0;
  showFlash(true);
}

void scr_hitShiled::onFrame() {
  t4 += eng::Time::delta();
  if (t4 > kFlashSeconds) showFlash(false);
}
