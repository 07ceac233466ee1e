// Every pool tag a level can ask for is in that level's pool: the spawners' kinds, the gun's
// tracer, the tags the game spawns by literal name, and the remains of every pooled kind. A missing tag would
// only show as a log line and an empty spawn in play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "game/monsters/scr_crawler_shield_main.h"
#include "game/monsters/scr_ghostCrawler_main.h"
#include "game/monsters/scr_ghost_main.h"
#include "game/monsters/scr_ghost_shield_main.h"
#include "game/monsters/scr_ghost_spider_main.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/monsters/scr_BombExplosion.h"
#include "game/monsters/scr_ghost_childrenBurst.h"
#include "game/monsters/scr_bombPusher_main.h"
#include "game/monsters/scr_ghostPlane_main.h"
#include "game/monsters/scr_planeMove.h"
#include "game/monsters/scr_planeSpawner.h"
#include "game/toys/scr_gunBomb.h"
#include "game/toys/scr_gunBoomerang.h"
#include "game/toys/scr_gunFire.h"
#include "game/toys/scr_gunSuperHot.h"

namespace {
struct Asked {
  std::set<std::string> pool;
  std::set<std::string> wanted;
};

template <class Main>
bool has(eng::GameObject& o) {
  std::vector<Main*> found;
  o.getComponentsInChildren<Main>(found, true);
  return !found.empty();
}

// What a pooled kind spawns by name when it dies: its remains, and a freezer's ice and helmet.
void remainsOf(const std::string& prefab, std::set<std::string>& out) {
  eng::Engine engine;
  eng::GameObject& o = eng::instantiatePrefab(engine, prefab);
  std::vector<scr_ghost_main*> floaters;
  o.getComponentsInChildren(floaters, true);
  for (auto* f : floaters) {
    out.insert(f->deadBodyName);
    if (f->freeze) out.insert("ghost_shield");
  }
  std::vector<scr_ghost_shield_main*> helmeted;
  o.getComponentsInChildren(helmeted, true);
  std::vector<scr_ghost_spider_main*> spiders;
  o.getComponentsInChildren(spiders, true);
  bool freezer = false;
  for (auto* h : helmeted) freezer = freezer || h->freeze;
  for (auto* sp : spiders) freezer = freezer || sp->freeze;
  if (freezer) out.insert({"ghost_shield", "shield_dead"});
  for (auto* h : helmeted)
    if (!h->freeze) out.insert("ps_floater");
  for (auto* sp : spiders)
    if (!sp->freeze) out.insert("ps_spider");
  if (has<scr_ghostCrawler_main>(o) || has<scr_crawler_shield_main>(o)) out.insert("ps_crawler");
  // Planes leave a wreck and drop passengers; pushers leave remains; a box goes up in a big puff.
  if (has<scr_ghostPlane_main>(o)) out.insert("ghost_plane_dead");
  std::vector<scr_planeMove*> planes;
  o.getComponentsInChildren(planes, true);
  for (auto* p : planes) out.insert(p->ghostName);
  if (has<scr_bombPusher_main>(o)) out.insert("bombPusher_dead");
  if (has<scr_BombExplosion>(o)) out.insert("bigPuff");
  if (has<scr_ghost_childrenBurst>(o)) out.insert("ghost_kid");
}

Asked scan(const std::string& scene) {
  eng::Engine engine;
  eng::Staging staging(engine);
  eng::buildScene(scene, staging);
  // The effects every kill and hit spawns, whatever the night holds.
  Asked a{{}, {"ps_floater", "puff", "textPoint", "bulletMark"}};
  for (auto& o : staging.objects()) {
    if (auto* pool = o->getComponent<scr_objectPooler>()) {
      a.pool.insert(pool->poolTags.begin(), pool->poolTags.end());
      for (const std::string& prefab : pool->poolPrefabs) remainsOf(prefab, a.wanted);
    }
    for (auto* s : o->getComponents<scr_ghostSpawner>()) {
      if (!s->ghostType.empty()) a.wanted.insert(s->ghostType);
      if (s->multipleGhost && !s->ghostType2.empty()) a.wanted.insert(s->ghostType2);
    }
    for (auto* s : o->getComponents<scr_crawlerEggSpawner>())
      if (!s->ghostName.empty()) a.wanted.insert(s->ghostName);
    for (auto* s : o->getComponents<scr_planeSpawner>())
      if (!s->ghostType.empty()) a.wanted.insert(s->ghostType);
    for (auto* g : o->getComponents<scr_gunFire>())
      if (!g->bulletName.empty()) a.wanted.insert(g->bulletName);
    for (auto* g : o->getComponents<scr_gunBomb>())
      if (!g->bulletName.empty()) a.wanted.insert(g->bulletName);
    if (has<scr_gunBoomerang>(*o)) a.wanted.insert(scr_gunBoomerang::kBoomerangTag);
    if (has<scr_gunSuperHot>(*o)) a.wanted.insert({scr_gunSuperHot::kSmallShot, scr_gunSuperHot::kBigShot});
  }
  return a;
}
}  // namespace

TEST(PoolTags, EveryLevelPoolsWhatItsSpawnersAndGunsAskFor) {
  dreamguard::registerAllTypes();
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  int levels = 0;
  for (const std::string& scene : eng::listScenes()) {
    if (scene.rfind("level_", 0) != 0 && scene != "test_night" && scene != "test_monsters" &&
        scene != "test_boss")
      continue;
    ++levels;
    Asked a = scan(scene);
    EXPECT_FALSE(a.pool.empty()) << scene << " has no pool";
    for (const std::string& tag : a.wanted)
      EXPECT_TRUE(a.pool.count(tag)) << scene << ": pool has no \"" << tag << "\"";
  }
  EXPECT_EQ(levels, 53);
}
