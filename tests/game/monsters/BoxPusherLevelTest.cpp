// Box pushers in a real box-pusher night: the level's own spawner spots, pool, prefabs and room.
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/scr_levelStats.h"
#include "game/monsters/scr_bombPusher_move.h"
#include "game/monsters/scr_ghostBoxPusher_main.h"
#include "game/monsters/scr_ghostSpawner.h"
#include "game/monsters/scr_objectPooler.h"
#include "game/state/scr_gameData.h"
#include "support/RealScenes.h"

namespace {

struct BoxPusherLevel : RealScenes {
  BoxPusherLevel() { openNight("level_44"); }
  void openNight(const char* scene) {
    eng::Random::seed(3);
    open(scene);
    stats = engine.findWithTag("GameController")->getComponent<scr_levelStats>();
  }
  // What the named spawner of the level would send, where it would send it.
  eng::GameObject& spawnAt(const char* spawner, const std::string& tag) {
    eng::GameObject* at = engine.findIncludingInactive(spawner);
    if (!at) throw std::runtime_error(std::string("no spawner ") + spawner);
    eng::GameObject* o = scr_objectPooler::Instance->SpawnFromPool(tag, at->transform().position(), 0);
    if (!o) throw std::runtime_error("no " + tag + " in the pool");
    return *o;
  }
  template <class Done>
  void runUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) frames(1);
  }

  eng::PhysicsWorld physics{engine};
  scr_levelStats* stats = nullptr;
};

TEST_F(BoxPusherLevel, OneClipOfTheFirstToyStopsAWalkingPusher) {
  auto* pusher = spawnAt("boxPusher1", "boxPusher").getComponent<scr_ghostBoxPusher_main>();
  const HeroData firstToy = scr_gameData::HeroStats(0);
  EXPECT_FLOAT_EQ(pusher->tempHealth, 3);
  EXPECT_LE(pusher->tempHealth, firstToy.clipSize * firstToy.hitVal);
}

// A tougher pusher than the prefab's, so that the cap shows: the contact with the box has to
// reach the pusher's own component through the level's categories, bodies and dispatch.
TEST_F(BoxPusherLevel, APusherThatMeetsTheBoxKeepsAtMostFive) {
  eng::GameObject& box = spawnAt("boxGenerator1", "scary_box");
  eng::GameObject& p = spawnAt("boxPusher1", "boxPusher");
  auto* pusher = p.getComponent<scr_ghostBoxPusher_main>();
  pusher->tempHealth = 8;
  frames(30);
  ASSERT_FALSE(pusher->isItUncovered);
  EXPECT_FLOAT_EQ(pusher->tempHealth, 8);
  const float boxAt = box.transform().position().x;
  runUntil([&] { return pusher->isItUncovered; }, 20);
  ASSERT_TRUE(pusher->isItUncovered) << "the pusher never met the box";
  frames(1);
  EXPECT_FLOAT_EQ(pusher->tempHealth, scr_ghostBoxPusher_main::kPushingCap);
  frames(60);
  EXPECT_GT(box.transform().position().x, boxAt) << "the box is pushed towards the child";
}

// Its walking line reaches the child: it costs her one sleep and goes, instead of standing on her.
TEST_F(BoxPusherLevel, APusherWithoutABoxReachesTheChildAndCostsOneSleep) {
  const float sleep = stats->remainingHealth;
  eng::GameObject& p = spawnAt("boxPusher2", "boxPusher");
  runUntil([&] { return !p.activeSelf(); }, 30);
  EXPECT_FALSE(p.activeSelf());
  EXPECT_FLOAT_EQ(stats->remainingHealth, sleep - 1);
}

// Nobody shooting, pushers from both walls as often as their spawners can send them and all at
// the slowest walk: the pool never has to take back a pusher that is still out (it would
// reappear at the wall with its health restored).
TEST_F(BoxPusherLevel, ThePoolHoldsEveryPusherThatCanBeOutAtOnce) {
  for (const char* night : {"level_43", "level_44", "level_45", "level_49"}) {
    SCOPED_TRACE(night);
    openNight(night);
    auto* spawner = engine.findIncludingInactive("boxPusher1")->getComponent<scr_ghostSpawner>();
    const double gap = spawner->spawnInterval - spawner->iRandom;
    const auto& copies = scr_objectPooler::Instance->poolDictionary.at("boxPusher");
    for (double t = 0; t < 45; t += gap) {
      for (const char* wall : {"boxPusher1", "boxPusher2"}) {
        ASSERT_FALSE(copies.front()->activeSelf()) << "at " << t << " s every copy is out";
        auto* move = spawnAt(wall, "boxPusher").getComponent<scr_bombPusher_move>();
        move->tempSpeed = move->speed - 3;
      }
      frames(static_cast<int>(gap * 60));
    }
  }
}

}  // namespace
