// Real nights played with the toys whose gun is not the main gun.
#include <algorithm>
#include <cmath>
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

// Pushers and crawling spiders move on the floor, and the toy's shoulder sits on the floor's
// edge: a shot thrown at one must reach it, not meet the floor beside the toy (a boomerang would
// turn back there, a bomb stick, a magic shot burst).
struct FloorShot {
  int toy;
  const char* scene;
  const char* pool;  // the projectile's pool tag
  float y;           // the height aimed at
  const char* what;
};

class ThrownAtTheFloor : public SpecialGunNight, public ::testing::WithParamInterface<FloorShot> {};

TEST_P(ThrownAtTheFloor, ReachesWhatWalksOnIt) {
  const FloorShot& c = GetParam();
  eng::GameObject* gun = startNight(c.toy, c.scene);
  ASSERT_NE(gun, nullptr);
  const eng::Vec2 target{7, c.y};
  const eng::Vec2 px = eng::Camera::main()->worldToScreen(target);
  input->push(eng::RawEvent::down(0, px));
  eng::GameObject* shot = nullptr;
  for (int k = 0; k < 60 && !shot; ++k) {
    frames(1);
    for (eng::GameObject* b : scr_objectPooler::Instance->poolDictionary.at(c.pool))
      if (b->activeSelf()) shot = b;
  }
  input->push(eng::RawEvent::up(0, px));
  ASSERT_NE(shot, nullptr);
  // The farthest it gets: where it turns, sticks or bursts.
  float farthest = shot->transform().position().x;
  for (int k = 0; k < 60 && shot->activeSelf(); ++k) {
    farthest = std::max(farthest, shot->transform().position().x);
    frames(1);
  }
  EXPECT_GT(farthest, target.x - 1) << "it met the floor on the way, at x " << farthest;
}

// A pusher's body rides at y -3.35 on the floor, whose top is at -3.75; a crawling spider's at -3.72.
INSTANTIATE_TEST_SUITE_P(Toys, ThrownAtTheFloor,
                         ::testing::Values(FloorShot{1, "level_50", "bullet2", -3.35f, "pusher"},
                                           FloorShot{1, "level_22", "bullet2", -3.72f, "spider"},
                                           FloorShot{9, "level_43", "sticky_bomb", -3.35f, "pusher"},
                                           FloorShot{9, "level_22", "sticky_bomb", -3.72f, "spider"},
                                           FloorShot{11, "level_50", "bullet_magic1", -3.35f, "pusher"},
                                           FloorShot{11, "level_22", "bullet_magic1", -3.72f, "spider"}),
                         [](const ::testing::TestParamInfo<FloorShot>& info) {
                           return "toy" + std::to_string(info.param.toy) + "_" + info.param.what;
                         });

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

  // Where the finger goes so that the shot passes through `p`: the line of aim runs from the
  // gun's pivot through the finger, and a muzzle off that line throws parallel to it.
  static eng::Vec2 fingerFor(const eng::GameObject& gun, eng::Vec2 p) {
    const eng::Transform* muzzle = gun.transform().find("muzzle");
    if (!muzzle) return p;
    const eng::Vec2 pivot = gun.transform().position().xy();
    const eng::Vec2 u = gun.transform().right(), n{-u.y, u.x};
    const eng::Vec2 m = muzzle->position().xy() - pivot;
    const float offset = m.x * n.x + m.y * n.y;
    const eng::Vec2 to = p - pivot;
    const float dist = to.length();
    if (dist <= std::abs(offset) + 1e-3f) return p;
    const float heading = std::atan2(to.y, to.x) - std::asin(offset / dist);
    return pivot + eng::Vec2{std::cos(heading), std::sin(heading)} * dist;
  }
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
      const eng::Vec2 px = eng::Camera::main()->worldToScreen(fingerFor(*gun, *p));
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
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "toy" + std::to_string(info.param);
                         });

}  // namespace
