/*
 * Fills the global component table, pairing each toy, aim, gun and projectile class with the text
 * name it is registered under. The gun power-up base has no entry of its own because it is not a
 * component; it comes along as part of the gun classes that derive from it.
 */
#include "game/toys/RegisterToys.h"

#include "engine/core/ComponentType.h"
#include "game/toys/scr_aimCursor.h"
#include "game/toys/scr_bulletHit.h"
#include "game/toys/scr_boomerangHit.h"
#include "game/toys/scr_bulletMark.h"
#include "game/toys/scr_bullet_boomerang.h"
#include "game/toys/scr_gunAngleCtrl.h"
#include "game/toys/scr_gunBomb.h"
#include "game/toys/scr_gunBoomerang.h"
#include "game/toys/scr_gunFire.h"
#include "game/toys/scr_gunSuperHot.h"
#include "game/toys/scr_gun_laser.h"
#include "game/toys/scr_heroFlash.h"
#include "game/toys/scr_heroManager.h"
#include "game/toys/scr_magic_hit.h"
#include "game/toys/scr_moveBullet.h"
#include "game/toys/scr_moveBullet2.h"
#include "game/toys/scr_reloadingObj.h"
#include "game/toys/scr_ui_gun1_bullets.h"

void registerToyTypes() {
  auto& types = eng::ComponentTypes::global();
  // The string is separate from the class name and the compiler does not compare the two, so
  // renaming a class leaves its registered name unchanged, and a mistyped string still builds.
  types.add<scr_heroManager>("scr_heroManager");
  types.add<scr_heroFlash>("scr_heroFlash");
  types.add<scr_reloadingObj>("scr_reloadingObj");
  types.add<scr_gunAngleCtrl>("scr_gunAngleCtrl");
  types.add<scr_gunFire>("scr_gunFire");
  types.add<scr_moveBullet>("scr_moveBullet");
  types.add<scr_bulletHit>("scr_bulletHit");
  types.add<scr_bulletMark>("scr_bulletMark");
  types.add<scr_ui_gun1_bullets>("scr_ui_gun1_bullets");
  types.add<scr_gunBomb>("scr_gunBomb");
  types.add<scr_gunBoomerang>("scr_gunBoomerang");
  types.add<scr_moveBullet2>("scr_moveBullet2");
  types.add<scr_boomerangHit>("scr_boomerangHit");
  types.add<scr_bullet_boomerang>("scr_bullet_boomerang");
  types.add<scr_gunSuperHot>("scr_gunSuperHot");
  types.add<scr_magic_hit>("scr_magic_hit");
  types.add<scr_gun_laser>("scr_gun_laser");
  types.add<scr_aimCursor>("scr_aimCursor");
}
