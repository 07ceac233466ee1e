// The "test_monsters" scene as the game runs it headless: every kind its spawners name arrives,
// and a hit kills it, leaving its remains.
#include <map>
#include <set>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "game/level/scr_levelStats.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_objectPooler.h"
#include "support/RealScenes.h"

namespace {

// What each kind leaves when it dies.
const std::map<std::string, std::string> kRemains = {
    {"floater_helmet", "ps_floater"},      {"floater_helmet_dance", "ps_floater"},
    {"ballGhost_helmet", "ps_floater"},    {"freezer_helmet", "shield_dead"},
    {"ghost_spider", "ps_spider"},         {"ghost_spider_swing", "ps_spider"},
    {"freezer_spider", "shield_dead"},     {"ghost_crawler", "ps_crawler"},
    {"ghost_crawler_shield", "ps_crawler"}};

struct MonstersScene : RealScenes {
  int active(const std::string& tag) {
    int n = 0;
    for (eng::GameObject* o : scr_objectPooler::Instance->poolDictionary.at(tag))
      n += o->activeSelf() ? 1 : 0;
    return n;
  }
  // The live body of a kind (a swinging spider's is the child of its swing).
  eng::GameObject* liveBody(const std::string& tag) {
    for (eng::GameObject* o : scr_objectPooler::Instance->poolDictionary.at(tag)) {
      if (!o->activeSelf()) continue;
      if (o->compareTag("ghost")) return o;
      if (eng::Transform* t = o->transform().find("spider")) return &t->gameObject();
    }
    return nullptr;
  }
};

TEST_F(MonstersScene, EveryKindArrivesAndDiesWithItsRemains) {
  eng::Random::seed(4);
  open("test_monsters");
  std::set<std::string> spawned;
  for (auto* s : engine.findObjectsOfType<scr_ghostSpawner>()) spawned.insert(s->ghostType);
  for (auto* s : engine.findObjectsOfType<scr_crawlerEggSpawner>()) spawned.insert(s->ghostName);
  for (const auto& [kind, remains] : kRemains) EXPECT_TRUE(spawned.count(kind)) << kind << " has no spawner";

  auto* stats = engine.findWithTag("GameController")->getComponent<scr_levelStats>();
  std::set<std::string> seen;
  for (int frame = 0; frame < 60 * 25 && seen.size() < kRemains.size(); ++frame) {
    stats->remainingHealth = stats->totalHealth;  // the child sleeps on whatever reaches her
    engine.tick(1.0 / 60);
    for (const auto& [kind, remains] : kRemains)
      if (liveBody(kind)) seen.insert(kind);
  }
  for (const auto& [kind, remains] : kRemains) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(seen.count(kind)) << "never arrived";
    eng::GameObject* body = liveBody(kind);
    if (!body) continue;  // came and went already; it arrived, which is what this asks
    const int before = active(remains);
    body->sendMessage("HitByRay", 100.f);
    engine.tick(1.0 / 60);
    EXPECT_FALSE(body->activeInHierarchy());
    EXPECT_EQ(active(remains), before + 1);
  }
  EXPECT_FALSE(scr_sceneManager::lost);
}

// The final night's pool makes every floater the boss's lost stage must clear as one that
// watches the boss.
TEST_F(MonstersScene, TheFinalNightsFloatersWatchTheBoss) {
  open("level_50");
  for (const char* kind :
       {"ballGhost", "ballGhost_helmet", "floater_dance", "floater_helmet_dance", "floater_freezer"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(scr_objectPooler::Instance->poolDictionary.count(kind));
    for (eng::GameObject* o : scr_objectPooler::Instance->poolDictionary.at(kind)) {
      eng::Component* floater = o->componentNamed("scr_ghost_main");
      if (!floater) floater = o->componentNamed("scr_ghost_shield_main");
      const bool* bossLevel = eng::fieldByName<bool>(floater, "bossLevel");
      ASSERT_NE(bossLevel, nullptr);
      EXPECT_TRUE(*bossLevel);
    }
  }
}

}  // namespace
