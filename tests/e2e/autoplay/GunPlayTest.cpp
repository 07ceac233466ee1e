// The bot's handling of the special guns on real nights, in process so every frame can be watched.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "autoplay/Autoplay.h"
#include "autoplay/GunPlay.h"
#include "autoplay/MotionTracker.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/level/scr_levelStats.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/state/SaveKeys.h"
#include "game/toys/scr_gunFire.h"
#include "game/toys/scr_gunSuperHot.h"
#include "game/toys/scr_gun_laser.h"
#include "support/RealScenes.h"

namespace {

// Aiming ahead: a shot of the given speed sent at the lead point meets the target there, at the
// same moment the target arrives.
TEST(Lead, AShotSentAtTheLeadPointMeetsTheTarget) {
  const struct {
    eng::Vec2 at, velocity;
    float speed, delay;
  } cases[] = {
      {{10, 0}, {0, 5}, 10, 0},       // crossing
      {{6, 8}, {-2, -3}, 14, 0.02f},  // coming closer, one frame late
      {{3, 0}, {4, 0}, 8, 0},         // going away, slower than the shot
  };
  for (const auto& c : cases) {
    const eng::Vec2 p = dreamguard::leadPoint({0, 0}, c.speed, c.at, c.velocity, c.delay);
    const float flight = p.length() / c.speed;
    const eng::Vec2 there = c.at + c.velocity * (c.delay + flight);
    EXPECT_NEAR(there.x, p.x, 1e-3f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(there.y, p.y, 1e-3f) << c.at.x << "," << c.at.y;
  }
  // A ray arrives at once, and a target faster than the shot cannot be caught: both aim where
  // the target is when the shot leaves.
  const eng::Vec2 ray = dreamguard::leadPoint({0, 0}, 0, {5, 5}, {1, 2}, 0.5f);
  EXPECT_NEAR(ray.x, 5.5f, 1e-4f);
  EXPECT_NEAR(ray.y, 6.0f, 1e-4f);
  const eng::Vec2 lost = dreamguard::leadPoint({0, 0}, 5, {5, 0}, {20, 0}, 0);
  EXPECT_NEAR(lost.x, 5.0f, 1e-4f);
}

// A boomerang turns at the first monster it touches and hurts those it meets on the way back.
TEST(BoomerangThrow, GoesWhereItComesBackThroughMonsters) {
  using dreamguard::Threat;
  const eng::Vec2 muzzle{0, 0}, low{-20, -20}, high{20, 20};
  const float speed = 11, danger = 4;
  eng::Engine engine;
  eng::GameObject &far = engine.createObject("far"), &crossing = engine.createObject("crossing"),
                  &alone = engine.createObject("alone");
  // `crossing` walks into the line to `far` while the boomerang comes back from it (at 8 units
  // it turns after 0.73 s and passes 4 units out near 1.1 s); `alone` stands to the right.
  const Threat farT{&far, {0, 8}, {0, 0}, 9}, crossingT{&crossing, {-3.3f, 4}, {3, 0}, 6},
      aloneT{&alone, {5, 3}, {0, 0}, 5};
  auto t = dreamguard::boomerangThrow({farT, crossingT, aloneT}, {farT, crossingT, aloneT}, muzzle, speed, 0,
                                      danger, low, high);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->first, &far);
  EXPECT_EQ(t->hits, 2);
  // The same, with the one alone close to the child: that one first.
  const Threat closeT{&alone, {5, 3}, {0, 0}, 3};
  t = dreamguard::boomerangThrow({farT, crossingT, closeT}, {farT, crossingT, closeT}, muzzle, speed, 0,
                                 danger, low, high);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->first, &alone);
}

class BotNight : public RealScenes {
 protected:
  explicit BotNight(double skill = 1) {
    eng::Random::seed(1);
    ui.setViewport([] { return eng::Rect{0, 0, 1920, 1080}; });
    engine.addSystem(&ui);
    input->addSource(std::make_unique<dreamguard::Autoplay>(engine, ui, dreamguard::AutoplayMode::Play, skill,
                                                            std::nullopt, 1));
  }
  ~BotNight() override { engine.removeSystem(&ui); }

  // Plays `scene` with `toy` until the night is won or lost (or ten simulated minutes), calling
  // `watch` before every frame with the world the bot is about to look at.
  void play(const char* scene, int toy, const std::function<void()>& watch) {
    store->saveInt(keys::hero(toy), 1);
    store->saveInt(keys::selectedHero, toy);
    open(scene);
    for (int f = 0; f < 60 * 600 && !scr_sceneManager::won && !scr_sceneManager::lost; ++f) {
      watch();
      frames(1);
    }
  }
  template <class Gun>
  Gun* gun() {
    eng::GameObject* g = engine.findWithTag("gun");
    return g ? g->getComponent<Gun>() : nullptr;
  }
  eng::Vec2 child() { return engine.findWithTag("sleepingBaby")->transform().position().xy(); }
  // Monsters within `reach` world units of the child.
  size_t near(float reach) {
    size_t n = 0;
    for (auto* g : engine.findAllWithTag("ghost"))
      n += eng::Vec2::distance(g->transform().position().xy(), child()) <= reach;
    return n;
  }
  int shots() { return engine.findWithTag("GameController")->getComponent<scr_levelStats>()->shotsFired; }

  eng::PhysicsWorld world{engine};
  eng::UiSystem ui{engine, input.get()};
};

// The unicorn's gun overheats when its last shot is fired; the bot lets go before that, on a
// night busy enough to bring monsters close, and still wins it.
TEST_F(BotNight, TheUnicornNeverOverheats) {
  int overheated = 0;
  play("level_33", 11, [&] {
    if (auto* magic = gun<scr_gunSuperHot>(); magic && magic->gunCoolingDown) ++overheated;
  });
  EXPECT_TRUE(scr_sceneManager::won);
  EXPECT_GT(shots(), 100);
  EXPECT_EQ(overheated, 0) << "frames spent cooling down after an overheat";
}

// With two charges held the owl's next shot starts the wide beam, and until it does the gun fires
// nothing and its gauge gains no more: the bot starts it at once while monsters are on screen,
// rather than waiting for a crowd with the toy idle.
TEST_F(BotNight, TheOwlFiresItsWideBeamOnceCharged) {
  int beams = 0, held = 0, longestHeld = 0;
  bool running = false;
  play("level_14", 10, [&] {
    auto* laser = gun<scr_gun_laser>();
    if (!laser) return;
    if (laser->secFireNow && !running) ++beams;
    running = laser->secFireNow;
    const eng::Camera* cam = eng::Camera::main();
    const eng::Vec2 half = cam->worldSize() * 0.5f, mid = cam->center();
    bool shown = false;
    for (auto* g : engine.findAllWithTag("ghost")) {
      const eng::Vec2 p = g->transform().position().xy();
      shown |= g->activeInHierarchy() && std::abs(p.x - mid.x) < half.x && std::abs(p.y - mid.y) < half.y;
    }
    held =
        laser->secondaryFire && !laser->secFireNow && shown && scr_sceneManager::interactionOn ? held + 1 : 0;
    longestHeld = std::max(longestHeld, held);
  });
  EXPECT_TRUE(scr_sceneManager::won);
  EXPECT_GT(beams, 3);
  // The finger is down already: the next shot, a fifth of a second on, starts the beam.
  EXPECT_LE(longestHeld, 30) << "frames a charged beam was kept with monsters on screen";
}

// Trying a night again reloads its scene: the bot fills the power-up slots again as on the first
// try (it once carried over the touches it had spent on them, and the slots it had fired, from
// the scene before).
TEST_F(BotNight, FillsThePowerUpSlotsAgainOnARetry) {
  store->saveBool(keys::powerUpUi, true);
  store->saveBool(keys::powerUpSlot_2, true);
  store->saveBool(keys::powerUpSlot_3, true);
  for (const char* k : {keys::pu_slomo, keys::pu_burst, keys::pu_extraZ}) store->saveBool(k, true);
  auto filledBeforeStart = [&] {
    int most = 0;
    for (int f = 0; f < 60 * 20 && !scr_sceneManager::GameStart; ++f) {
      int filled = 0;
      for (int i = 1; i <= 3; ++i) {
        auto* o = engine.find("Canvas/startHolder/powerUpSlots/powerUpHolder" + std::to_string(i));
        filled += o && o->getComponent<scr_powerUpSelector>()->powerUpToPass != 0;
      }
      most = std::max(most, filled);
      frames(1);
    }
    return most;
  };
  open("level_10");
  EXPECT_EQ(filledBeforeStart(), 3);
  engine.scenes().reload();
  frames(2);  // the switch, then the new controller's first tick
  ASSERT_FALSE(scr_sceneManager::GameStart);
  EXPECT_EQ(filledBeforeStart(), 3) << "on the retry";
}

// What the finger does around the main gun's reloads, frame by frame.
struct ReloadWatch {
  int reloads = 0;
  int heldWhileReloading = 0;    // frames, past the first few of a reload, with a finger down
  int quickestReturn = 1 << 30;  // frames from a full clip to the finger down again
  int reloadFrames = 0, sinceFull = -1;
  void operator()(const scr_gunFire* gun) {
    if (!gun) return;
    const bool down = eng::Input::touchCount() > 0;
    if (gun->reloading) {
      if (reloadFrames++ == 0) ++reloads;
      // The lift reaches the gun a frame after the bot sees the reload.
      if (reloadFrames > 2 && down) ++heldWhileReloading;
      sinceFull = -1;
      return;
    }
    if (reloadFrames > 0) sinceFull = 0;
    reloadFrames = 0;
    if (sinceFull < 0) return;
    if (down) {
      quickestReturn = std::min(quickestReturn, sinceFull);
      sinceFull = -1;
    } else {
      ++sinceFull;
    }
  }
};

class AverageHandNight : public BotNight {
 protected:
  AverageHandNight() : BotNight(0.5) {}
};

// The average hand (a reaction of 0.35 ± 0.1 s) lifts the finger when the clip runs out, keeps
// it up while the gun reloads and comes back no sooner than a quarter second after the clip is
// full; the perfect bot holds on through every reload.
TEST_F(AverageHandNight, LiftsTheFingerWhileTheGunReloads) {
  ReloadWatch watch;
  play("level_5", 0, [&] { watch(gun<scr_gunFire>()); });
  EXPECT_GE(watch.reloads, 3);
  EXPECT_TRUE(scr_sceneManager::won);
  EXPECT_EQ(watch.heldWhileReloading, 0);
  EXPECT_GE(watch.quickestReturn, 14) << "frames at 60 per second";
  EXPECT_LT(watch.quickestReturn, 1 << 30) << "the finger never came back after a reload";
}

TEST_F(BotNight, HoldsTheTriggerThroughReloadsAtFullSkill) {
  ReloadWatch watch;
  play("level_5", 0, [&] { watch(gun<scr_gunFire>()); });
  EXPECT_GE(watch.reloads, 3);
  EXPECT_GT(watch.heldWhileReloading, 0);
}

}  // namespace
