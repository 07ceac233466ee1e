// Every real night can end: with each monster shot as soon as it is out, the night's wave script
// sends what the scene's totals ask and declares the night won (the last night: the boss falls).
// A wave whose limits the spawners cannot pass, or a total above what the waves send, leaves the
// night running for ever however well it is played; this is where that shows.
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/waves/WaveScript.h"
#include "support/RealScenes.h"

namespace {

// Far longer than any night takes when every monster falls at once (the longest, the power-up
// tutorial's, under seven minutes), far shorter than a night that never ends.
constexpr double kBoundSeconds = 20 * 60;

// Everything the main gun's shot hurts.
constexpr const char* kShotTargets[] = {"ghost", "ghost_shield", "spider_thread", "ghostBubbles",
                                        "bigBossWeakPoint"};

class NightsEnd : public RealScenes, public ::testing::WithParamInterface<int> {
 protected:
  eng::PhysicsWorld world{engine};

  void shootEverything() {
    for (const char* tag : kShotTargets)
      for (eng::GameObject* o : engine.findAllWithTag(tag)) o->sendMessage("HitByRay", 1000.f);
  }
};

TEST_P(NightsEnd, IsWonWhenEveryMonsterIsShotAsItComes) {
  const std::string scene = "level_" + std::to_string(GetParam());
  eng::Random::seed(1);
  open(scene.c_str());
  eng::GameObject* startButton = engine.find("Canvas/startHolder/startButton");
  ASSERT_NE(startButton, nullptr);
  startButton->sendMessage("gameStart");
  int frame = 0;
  const int bound = static_cast<int>(kBoundSeconds * 60);
  for (; frame < bound && !scr_sceneManager::won && !scr_sceneManager::lost; ++frame) {
    shootEverything();
    frames(1);
  }
  EXPECT_FALSE(scr_sceneManager::lost) << scene << " was lost at " << frame / 60 << " s";
  eng::GameObject* holder = engine.find("waveScript");
  const WaveScript* script = holder ? holder->getComponent<WaveScript>() : nullptr;
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(scr_sceneManager::won) << scene << " had not ended after " << kBoundSeconds << " s: wave "
                                     << script->wave << ", " << script->spawnedSum() << " of "
                                     << script->totalSum() << " sent";
  RecordProperty("seconds", frame / 60);
}

INSTANTIATE_TEST_SUITE_P(RealNights, NightsEnd, ::testing::Range(1, 51),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "level_" + std::to_string(p.param);
                         });

}  // namespace
