// Every pool tag a level can ask for is in that level's pool: the spawners' kinds, the gun's
// tracer, and the tags the game spawns by literal name. A missing tag would only show as a
// log line and an empty spawn in play.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Platform.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/monsters/scr_planeSpawner.h"
#include "game/toys/scr_gunFire.h"

namespace {
struct Asked {
  std::set<std::string> pool;
  std::set<std::string> wanted;
};

Asked scan(const std::string& scene) {
  eng::Engine engine;
  eng::Staging staging(engine);
  eng::buildScene(scene, staging);
  // The effects every kill and hit spawns, whatever the night holds.
  Asked a{{}, {"ps_floater", "puff", "textPoint", "bulletMark"}};
  for (auto& o : staging.objects()) {
    if (auto* pool = o->getComponent<scr_objectPooler>()) a.pool.insert(pool->poolTags.begin(), pool->poolTags.end());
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
  }
  // What pooled kinds spawn by literal name when they die, go off or fly.
  static const std::multimap<std::string, std::string> leaves = {
      {"ghost_plane", "ghost_plane_dead"}, {"ghost_plane", "ghost_floater"}, {"bombPusher", "bombPusher_dead"},
      {"scary_box", "bigPuff"}, {"ghost_plane_dead", "puff"}};
  for (const auto& [kind, tag] : leaves)
    if (a.pool.count(kind)) a.wanted.insert(tag);
  return a;
}
}  // namespace

TEST(PoolTags, EveryLevelPoolsWhatItsSpawnersAndGunsAskFor) {
  dreamguard::registerAllTypes();
  eng::Assets::instance().setContentDir(DREAMGUARD_CONTENT_DIR);
  int levels = 0;
  for (const std::string& scene : eng::listScenes()) {
    if (scene.rfind("level_", 0) != 0 && scene != "test_night" && scene != "test_boss") continue;
    ++levels;
    Asked a = scan(scene);
    EXPECT_FALSE(a.pool.empty()) << scene << " has no pool";
    for (const std::string& tag : a.wanted) EXPECT_TRUE(a.pool.count(tag)) << scene << ": pool has no \"" << tag << "\"";
  }
  EXPECT_EQ(levels, 52);
}
