/*
 * Both ways of taking the pickup end in give(), which flags the gun in play and switches the
 * pickup off; only a ray hit also spawns the gathering effect.
 */
#include "game/powerups/scr_pu_infinite.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/toys/GunPowerUps.h"

void scr_pu_infinite::describe(eng::TypeBuilder<scr_pu_infinite>& b) {
  b.op("HitByRay", &scr_pu_infinite::HitByRay);
}

void scr_pu_infinite::onStart() { gunPowerUps = GunPowerUps::inPlay(gameObject().engine()); }

void scr_pu_infinite::give() {
  // The toy may have been swapped in after this pickup's first tick.
  if (!gunPowerUps) onStart();
  if (gunPowerUps) gunPowerUps->puInfy = true;
  gameObject().setActive(false);
}

void scr_pu_infinite::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().compareTag("Player")) give();
}

void scr_pu_infinite::HitByRay(float) {
  // Position and rotation are read before give() deactivates the pickup, so the effect starts
  // where it was shot.
  const eng::Vec3 at = transform().position();
  const float rot = transform().rotation();
  give();
  scr_objectPooler::Spawn("power_gather", at, rot);
}
