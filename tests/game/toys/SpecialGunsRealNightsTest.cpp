// Real nights played with the toys whose gun is not the main gun.
#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/monsters/ShotReach.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_explosiveImpact.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/state/SaveKeys.h"
#include "game/toys/scr_gunFire.h"
#include "support/RealScenes.h"

namespace {

class SpecialGunNight : public RealScenes {
 protected:
  eng::PhysicsWorld world{engine};

  // Night `scene` with `toy` owned and in play, once the toy can be aimed; its gun.
  eng::GameObject* startNight(int toy, const char* scene) {
    store->saveInt(keys::setting_controller, 1);  // the toy aims straight at the finger
    store->saveInt(keys::hero(toy), 1);
    store->saveInt(keys::selectedHero, toy);
    eng::Random::seed(1);
    open(scene);
    engine.find("Canvas/startHolder/startButton")->sendMessage("gameStart");
    eng::GameObject* gun = nullptr;
    for (int guard = 0; guard < 60 * 10 && !(gun && scr_sceneManager::interactionOn); ++guard) {
      frames(1);
      gun = engine.findWithTag("gun");
    }
    return gun;
  }
};

// Bomb and box pushers walk on the floor, and the toy's shoulder sits on the floor's edge: a bomb
// thrown at one must clear the floor, not stick to it beside the toy.
TEST_F(SpecialGunNight, ABombThrownAtAPusherOnTheFloorClearsTheFloor) {
  eng::GameObject* gun = startNight(9, "level_43");
  ASSERT_NE(gun, nullptr);
  const eng::Vec2 pusher{7, -3.35f};  // where a pusher's body walks on the floor
  input->push(eng::RawEvent::down(0, eng::Camera::main()->worldToScreen(pusher)));
  eng::GameObject* bomb = nullptr;
  for (int k = 0; k < 60 && !bomb; ++k) {
    frames(1);
    for (eng::GameObject* b : scr_objectPooler::Instance->poolDictionary.at("sticky_bomb"))
      if (b->activeSelf()) bomb = b;
  }
  input->push(eng::RawEvent::up(0, eng::Camera::main()->worldToScreen(pusher)));
  ASSERT_NE(bomb, nullptr);
  auto* impact = bomb->getComponent<scr_explosiveImpact>();
  for (int k = 0; k < 60 && !impact->bombTimerStart; ++k) frames(1);
  EXPECT_GT(bomb->transform().position().x, pusher.x - 1) << "it stuck on the way, at "
                                                        << bomb->transform().position().x;
}

class BossNightSpecialGun : public SpecialGunNight, public ::testing::WithParamInterface<int> {
 protected:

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

// The last night: the boss must lose its stages to every toy, or a player who bought one of these
// could never finish the game.
TEST_P(BossNightSpecialGun, TheBossLosesStagesToIt) {
  const int toy = GetParam();
  eng::GameObject* gun = startNight(toy, "level_50");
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

INSTANTIATE_TEST_SUITE_P(Toys, BossNightSpecialGun, ::testing::Values(1, 9, 10, 11),
                         [](const ::testing::TestParamInfo<int>& info) { return "toy" + std::to_string(info.param); });

}  // namespace
