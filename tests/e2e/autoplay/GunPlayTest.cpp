// The bot's handling of the special guns on real nights, in process so every frame can be watched.
#include <algorithm>
#include <functional>
#include <memory>

#include "autoplay/Autoplay.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "game/level/scr_levelStats.h"
#include "game/state/SaveKeys.h"
#include "game/toys/scr_gunSuperHot.h"
#include "game/toys/scr_gun_laser.h"
#include "support/RealScenes.h"

namespace {

class BotNight : public RealScenes {
 protected:
  BotNight() {
    eng::Random::seed(1);
    ui.setViewport([] { return eng::Rect{0, 0, 1920, 1080}; });
    engine.addSystem(&ui);
    input->addSource(std::make_unique<dreamguard::Autoplay>(engine, ui, dreamguard::AutoplayMode::Play));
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
    for (auto* g : engine.findAllWithTag("ghost")) n += eng::Vec2::distance(g->transform().position().xy(), child()) <= reach;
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

// With two charges held the owl's next shot starts the wide beam: the bot keeps it until at
// least three monsters are within 6 units of the child (or one within 4), and does use it.
TEST_F(BotNight, TheOwlKeepsItsWideBeamForACrowd) {
  int crowdBeams = 0, closeBeams = 0, earlyBeams = 0;
  bool running = false;
  size_t crowd = 0, close = 0;
  play("level_14", 10, [&] {
    auto* laser = gun<scr_gun_laser>();
    if (!laser) return;
    // A beam that started in the last frame, from what the bot saw before it.
    if (laser->secFireNow && !running && !laser->infinite()) ++(crowd >= 3 ? crowdBeams : close > 0 ? closeBeams : earlyBeams);
    running = laser->secFireNow;
    crowd = near(6), close = near(4);
  });
  EXPECT_GT(crowdBeams, 0) << closeBeams << " wide beams for a monster close to the child";
  EXPECT_EQ(earlyBeams, 0) << "wide beams started with fewer than three monsters near and none close";
}

}  // namespace
