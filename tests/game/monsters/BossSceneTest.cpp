// The last night's boss in its real scene, seen from the toy's gun.
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_bigMonster_move.h"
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

}  // namespace
