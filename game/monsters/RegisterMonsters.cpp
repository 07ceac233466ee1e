/*
 * Enters the component types of the monsters, their pool, spawners, effects, explosions and the
 * boss into the engine's global type registry, each under a text name. All the work sits in the
 * initialiser of a function-local static, so it runs on the first call and later calls pass
 * straight through. Nothing is created here; the call only makes the types known, and so belongs
 * before anything that looks them up by name.
 */
#include "game/monsters/RegisterMonsters.h"

#include "engine/core/ComponentType.h"
#include "game/monsters/scr_bonusZone.h"
#include "game/monsters/scr_ghostPlane_main.h"
#include "game/monsters/scr_planeMove.h"
#include "game/monsters/scr_plane_pingPong.h"
#include "game/monsters/scr_planeDown.h"
#include "game/monsters/scr_planeSpawner.h"
#include "game/monsters/scr_bombPusher_main.h"
#include "game/monsters/scr_bombPusher_move.h"
#include "game/monsters/scr_ghostBoxPusher_main.h"
#include "game/monsters/scr_BombExplosion.h"
#include "game/monsters/scr_explosiveImpact.h"
#include "game/monsters/scr_explosionRadius.h"
#include "game/monsters/scr_ExplosiveReact.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_bigMonster_move.h"
#include "game/monsters/scr_bigBossHealthDisplay.h"
#include "game/monsters/scr_bibBoss_animation.h"
#include "game/monsters/scr_bigBoss_blastRadius.h"
#include "game/monsters/scr_bossPunch.h"
#include "game/monsters/scr_hitShiled.h"
#include "game/monsters/scr_machineCtrl.h"
#include "game/monsters/scr_bossStageLook.h"
#include "game/monsters/scr_bossTestDriver.h"
#include "game/monsters/scr_crawler_shield_main.h"
#include "game/monsters/scr_crawler_wayPoints.h"
#include "game/monsters/scr_explosionRadius.h"
#include "game/monsters/scr_ghostCrawlerMovement.h"
#include "game/monsters/scr_ghostCrawler_main.h"
#include "game/monsters/scr_ghostWithShield_main.h"
#include "game/monsters/scr_ghost_shield_main.h"
#include "game/monsters/scr_ghost_spider_main.h"
#include "game/monsters/scr_ghost_spider_move.h"
#include "game/monsters/scr_ghost_spider_thread.h"
#include "game/monsters/scr_shieldHealth.h"
#include "game/monsters/scr_shieldParent.h"
#include "game/monsters/scr_bubbleMove.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_deadBodies.h"
#include "game/monsters/scr_disableObj.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_ghost_childrenBurst.h"
#include "game/monsters/scr_ghost_linearForce.h"
#include "game/monsters/scr_ghost_linearMotion.h"
#include "game/monsters/scr_ghost_main.h"
#include "game/monsters/scr_keepChildActive.h"
#include "game/monsters/scr_kidGhost_move.h"
#include "game/monsters/scr_layerOrderAdjuster.h"
#include "game/monsters/scr_objRotate.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/monsters/scr_pointText.h"
#include "game/monsters/scr_randomOrientor.h"
#include "game/monsters/scr_smokeRemoval.h"

void registerMonsterTypes() {
  // The language runs this initialiser once, even if several threads arrive together, and that is
  // what makes repeated calls harmless. A plain local would add the whole list again on every
  // call.
  static const bool done = [] {
    auto& t = eng::ComponentTypes::global();
    // The names are plain strings that the compiler does not check against the class, so renaming
    // a class leaves its text name as it was. A new component type needs its include above and an
    // add line in this list. MonsterContract draws its texts, puffs and remains from this pooler.
    t.add<scr_objectPooler>("scr_objectPooler");
    t.add<scr_ghostSpawner>("scr_ghostSpawner");
    t.add<scr_crawlerEggSpawner>("scr_crawlerEggSpawner");
    t.add<scr_ghost_main>("scr_ghost_main");
    // setUpFloaterMovement draws this component's sway, force and speed for each life.
    t.add<scr_ghost_linearForce>("scr_ghost_linearForce");
    t.add<scr_kidGhost_move>("scr_kidGhost_move");
    t.add<scr_ghost_linearMotion>("scr_ghost_linearMotion");
    t.add<scr_bubbleMove>("scr_bubbleMove");
    t.add<scr_ghost_childrenBurst>("scr_ghost_childrenBurst");
    t.add<scr_deadBodies>("scr_deadBodies");
    t.add<scr_pointText>("scr_pointText");
    t.add<scr_bonusZone>("scr_bonusZone");
    t.add<scr_disableObj>("scr_disableObj");
    t.add<scr_smokeRemoval>("scr_smokeRemoval");
    t.add<scr_layerOrderAdjuster>("scr_layerOrderAdjuster");
    t.add<scr_randomOrientor>("scr_randomOrientor");
    t.add<scr_objRotate>("scr_objRotate");
    t.add<scr_keepChildActive>("scr_keepChildActive");
    // Planes, pushers and explosions, the boss.
    t.add<scr_ghostPlane_main>("scr_ghostPlane_main");
    t.add<scr_planeMove>("scr_planeMove");
    t.add<scr_plane_pingPong>("scr_plane_pingPong");
    t.add<scr_planeDown>("scr_planeDown");
    t.add<scr_planeSpawner>("scr_planeSpawner");
    t.add<scr_bombPusher_main>("scr_bombPusher_main");
    t.add<scr_bombPusher_move>("scr_bombPusher_move");
    t.add<scr_ghostBoxPusher_main>("scr_ghostBoxPusher_main");
    t.add<scr_BombExplosion>("scr_BombExplosion");
    t.add<scr_explosiveImpact>("scr_explosiveImpact");
    t.add<scr_explosionRadius>("scr_explosionRadius");
    t.add<scr_ExplosiveReact>("scr_ExplosiveReact");
    // BossWatch asks the boss's object for a component by exactly this name and then reads its
    // "freezNow" field. If the name changes here, change it there too, or floaters will no longer
    // notice the boss losing a stage.
    t.add<scr_BigBoss_main>("scr_BigBoss_main");
    t.add<scr_bigMonster_move>("scr_bigMonster_move");
    t.add<scr_bigBossHealthDisplay>("scr_bigBossHealthDisplay");
    // The spelling "bibBoss" matches the class name; text that refers to this type has to use it
    // as it stands.
    t.add<scr_bibBoss_animation>("scr_bibBoss_animation");
    t.add<scr_bigBoss_blastRadius>("scr_bigBoss_blastRadius");
    t.add<scr_bossPunch>("scr_bossPunch");
    t.add<scr_hitShiled>("scr_hitShiled");
    t.add<scr_machineCtrl>("scr_machineCtrl");
    t.add<scr_bossStageLook>("scr_bossStageLook");
    t.add<scr_bossTestDriver>("scr_bossTestDriver");
    t.add<scr_ghost_shield_main>("scr_ghost_shield_main");
    t.add<scr_shieldHealth>("scr_shieldHealth");
    t.add<scr_shieldParent>("scr_shieldParent");
    t.add<scr_ghostWithShield_main>("scr_ghostWithShield_main");
    t.add<scr_ghost_spider_main>("scr_ghost_spider_main");
    // The aiming code in ShotReach.cpp gets this component by class and reads its thread, to find
    // a spot where a shot can cut it.
    t.add<scr_ghost_spider_move>("scr_ghost_spider_move");
    t.add<scr_ghost_spider_thread>("scr_ghost_spider_thread");
    t.add<scr_explosionRadius>("scr_explosionRadius");
    // The plain and the helmeted crawler are separate types, so both need an entry although they
    // share the helpers in CrawlerBody.
    t.add<scr_ghostCrawler_main>("scr_ghostCrawler_main");
    t.add<scr_crawler_shield_main>("scr_crawler_shield_main");
    t.add<scr_ghostCrawlerMovement>("scr_ghostCrawlerMovement");
    t.add<scr_crawler_wayPoints>("scr_crawler_wayPoints");
    // The value itself carries no meaning; it gives the static something to hold, so that the list
    // can run as its initialiser.
    return true;
  }();
  (void)done;
}
