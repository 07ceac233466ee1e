/*
 * Finds the boomerang gun's component once at start; on contact with a bullet the pickup switches
 * itself off and raises a flag on that gun by field name, while other colliders are ignored.
 */
#include "game/powerups/scr_pu_freeze.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/powerups/PowerUpUi.h"

void scr_pu_freeze::describe(eng::TypeBuilder<scr_pu_freeze>& b) {
  b.op("HitByRay", &scr_pu_freeze::HitByRay);
}

void scr_pu_freeze::onStart() {
  scrGun = powerup_ui::componentNamed(gameObject().engine().findWithTag("gun"), "scr_gunBoomerang");
}

void scr_pu_freeze::onTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().compareTag("bullet")) return;
  gameObject().setActive(false);
  powerup_ui::setBoolField(scrGun, "freezeStart", true);
}

void scr_pu_freeze::HitByRay(float) { gameObject().setActive(false); }
