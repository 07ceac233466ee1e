// The last night, played with each toy whose gun is not the main gun: the boss must lose its
// stages to it, or a player who bought that toy could never finish the game.
#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/state/SaveKeys.h"
#include "game/toys/scr_gunFire.h"
#include "support/RealScenes.h"

namespace {

class BossNightSpecialGun : public RealScenes, public ::testing::WithParamInterface<int> {
 protected:
  eng::PhysicsWorld world{engine};

  // The finger goes where a player would shoot: a monster close to the child first, else the
  // boss's head while it is out, else the monster nearest the child that a shot can reach.
  std::optional<eng::Vec2> aimPoint(const eng::GameObject& gun, const scr_BigBoss_main& boss) {
    const eng::Vec2 muzzle = gun.transform().position().xy();
    const eng::Vec2 child = engine.findWithTag("sleepingBaby")->transform().position().xy();
    std::optional<eng::Vec2> nearestMonster;
    float nearest = std::numeric_limits<float>::max();
    for (eng::GameObject* g : engine.findAllWithTag("ghost")) {
      if (!g->activeInHierarchy()) continue;
      const float d = eng::Vec2::distance(g->transform().position().xy(), child);
      if (d >= nearest) continue;
      if (auto p = monsters::shotPoint(*g, muzzle)) {
        nearest = d;
        nearestMonster = p;
      }
    }
    if (nearestMonster && nearest < kCloseToTheChild) return nearestMonster;
    if (!boss.bossSafe)
      if (auto p = monsters::shotPoint(boss.gameObject(), muzzle)) return p;
    return nearestMonster;
  }
  static constexpr float kCloseToTheChild = 5;
};

TEST_P(BossNightSpecialGun, TheBossLosesStagesToIt) {
  const int toy = GetParam();
  store->saveInt(keys::setting_controller, 1);  // the toy aims straight at the finger
  store->saveInt(keys::hero(toy), 1);
  store->saveInt(keys::selectedHero, toy);
  eng::Random::seed(1);
  open("level_50");
  engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
  eng::GameObject* gun = nullptr;
  for (int guard = 0; guard < 60 * 10 && !(gun && scr_sceneManager::interactionOn); ++guard) {
    frames(1);
    gun = engine.findWithTag("gun");
  }
  ASSERT_NE(gun, nullptr);
  ASSERT_FALSE(gun->getComponent<scr_gunFire>()) << "toy " << toy << " fires a special gun";
  auto* boss = engine.findWithTag("bigBossWeakPoint")->getComponent<scr_BigBoss_main>();
  ASSERT_NE(boss, nullptr);

  bool down = false;
  int frame = 0;
  for (; frame < 60 * 150 && boss->bossStage < 3 && !scr_sceneManager::lost; ++frame) {
    if (auto p = aimPoint(*gun, *boss)) {
      const eng::Vec2 px = eng::Camera::main()->worldToScreen(*p);
      input->push(down ? eng::RawEvent::move(0, px) : eng::RawEvent::down(0, px));
      down = true;
    } else if (down) {
      input->push(eng::RawEvent::up(0, eng::Camera::main()->worldToScreen({0, 0})));
      down = false;
    }
    frames(1);
  }
  EXPECT_GE(boss->bossStage, 3) << "two stages of the boss lost within 150 s; after " << frame / 60.f
                                << " s, lost: " << scr_sceneManager::lost;
}

INSTANTIATE_TEST_SUITE_P(Toys, BossNightSpecialGun, ::testing::Values(1, 10, 11),
                         [](const ::testing::TestParamInfo<int>& info) { return "toy" + std::to_string(info.param); });

}  // namespace
