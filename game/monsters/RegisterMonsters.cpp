#include "game/monsters/RegisterMonsters.h"

#include "engine/core/ComponentType.h"
#include "game/monsters/scr_bonusZone.h"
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
  static const bool done = [] {
    auto& t = eng::ComponentTypes::global();
    t.add<scr_objectPooler>("scr_objectPooler");
    t.add<scr_ghostSpawner>("scr_ghostSpawner");
    t.add<scr_crawlerEggSpawner>("scr_crawlerEggSpawner");
    t.add<scr_ghost_main>("scr_ghost_main");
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
    t.add<scr_ghost_shield_main>("scr_ghost_shield_main");
    t.add<scr_shieldHealth>("scr_shieldHealth");
    t.add<scr_shieldParent>("scr_shieldParent");
    t.add<scr_ghostWithShield_main>("scr_ghostWithShield_main");
    t.add<scr_ghost_spider_main>("scr_ghost_spider_main");
    t.add<scr_ghost_spider_move>("scr_ghost_spider_move");
    t.add<scr_ghost_spider_thread>("scr_ghost_spider_thread");
    t.add<scr_explosionRadius>("scr_explosionRadius");
    t.add<scr_ghostCrawler_main>("scr_ghostCrawler_main");
    t.add<scr_crawler_shield_main>("scr_crawler_shield_main");
    t.add<scr_ghostCrawlerMovement>("scr_ghostCrawlerMovement");
    t.add<scr_crawler_wayPoints>("scr_crawler_wayPoints");
    return true;
  }();
  (void)done;
}
