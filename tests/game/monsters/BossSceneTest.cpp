// The last night's boss in its real scene, seen from the toy's gun.
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_bigMonster_move.h"
#include "game/monsters/scr_bombPusher_main.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_ghost_main.h"
#include "game/monsters/scr_objectPooler.h"
#include "support/RealScenes.h"

namespace {

class BossScene : public RealScenes {
 protected:
  eng::PhysicsWorld world{engine};
};

// The boss stands still through a whole battle: a marker where its hand hides its head from the
// toy would make that battle one it cannot lose.
TEST_F(BossScene, TheBossHeadCanBeShotFromTheToyAtEveryMarker) {
  open("level_50");
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  eng::GameObject* gun = nullptr;
  for (int guard = 0; guard < 60 * 10 && !(gun && scr_sceneManager::interactionOn); ++guard) {
    frames(1);
    gun = engine.findWithTag("gun");
  }
  eng::GameObject* boss = engine.find("bigBoss");
  eng::GameObject* face = engine.findWithTag("bigBossWeakPoint");
  ASSERT_NE(gun, nullptr);
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(face, nullptr);
  boss->getComponent<scr_bigMonster_move>()->setEnabled(false);
  const eng::Vec2 muzzle = gun->transform().position().xy();
  for (int i = 0; i < scr_bigMonster_move::kMarkers; ++i) {
    eng::GameObject* marker = engine.find("bossMarkers/marker" + std::to_string(i));
    ASSERT_NE(marker, nullptr) << i;
    // The ends of the drift the boss takes around a marker.
    for (float dx : {-1.1f, 0.f, 1.1f})
      for (float dy : {-0.2f, 0.2f}) {
        boss->transform().setPosition(marker->transform().position() + eng::Vec3(dx, dy, 0));
        boss->transform().setRotation(scr_bigMonster_move::markerAngle(i));
        EXPECT_TRUE(monsters::shotPoint(*face, muzzle).has_value())
            << "marker " << i << " moved by (" << dx << ", " << dy << "): the head is covered";
      }
  }
}

// The starting toy's slow gun must be able to finish the final night: a punch falls to one hit
// point, a bomb pusher to two, a bag lets out at most six kid ghosts (its pool), and stage six's
// two bags come twelve seconds apart on each spawner, the second spawner six seconds behind.
TEST_F(BossScene, TheFinalNightsMinionsLetTheStartingToyKeepUp) {
  open("level_50");
  scr_objectPooler* pool = scr_objectPooler::Instance;
  ASSERT_NE(pool, nullptr);
  int kids = -1;
  for (const auto& p : pool->pools)
    if (p.tag == "ghost_kid") kids = p.size;
  EXPECT_EQ(kids, 6);

  eng::GameObject* punch = pool->SpawnFromPool("bossPunch", {0, 2, 0}, 0);
  ASSERT_NE(punch, nullptr);
  EXPECT_FLOAT_EQ(punch->getComponent<scr_ghost_main>()->health, 1.f);
  eng::GameObject* pusher = pool->SpawnFromPool("bombPusher", {-8, -3.2f, 0}, 0);
  ASSERT_NE(pusher, nullptr);
  EXPECT_FLOAT_EQ(pusher->getComponent<scr_bombPusher_main>()->health, 2.f);

  struct Bags {
    const char* spawner;
    float interval, offset;
  };
  for (const Bags& b : {Bags{"mother1", 12.f, 0.f}, Bags{"mother2", 12.f, 6.f}}) {
    eng::GameObject* o = engine.findIncludingInactive(b.spawner);
    ASSERT_NE(o, nullptr) << b.spawner;
    const auto* g = o->getComponent<scr_ghostSpawner>();
    ASSERT_NE(g, nullptr) << b.spawner;
    EXPECT_EQ(g->ghostType, "ghost_bag") << b.spawner;
    EXPECT_FLOAT_EQ(g->spawnInterval, b.interval) << b.spawner;
    EXPECT_FLOAT_EQ(g->offsetTime, b.offset) << b.spawner;
  }
}

}  // namespace
