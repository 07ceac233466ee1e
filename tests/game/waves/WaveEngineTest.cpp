// The frame procedure every night shares, through real nights and a two-kind night made here.
#include <optional>

#include "game/waves/WaveFixture.h"
#include "game/waves/lss1a_enemySetup.h"
#include "game/waves/lss3a_enemySetup.h"

namespace {

// Two counted kinds, one spawner each; blocks and drop rule set by the test.
class TwoKindNight : public WaveScript {
 public:
  eng::GameObject* a = nullptr;
  eng::GameObject* b = nullptr;
  int totalA = 0, totalB = 0, countA = 0, countB = 0;
  float timePause = 0;
  std::optional<waves::Cascade> rule;

  TwoKindNight() : WaveScript(3, timePause) {
    addSpawner("a", a, addKind(totalA, countA));
    addSpawner("b", b, addKind(totalB, countB));
  }
  // W0 -> W1 (r 0) -> W2 (r 2.5); listed backwards, the W1 block comes before W0's.
  void table(bool backwards) {
    auto w0 = [this] { block(0).switchOn({"a"}).when(waves::Cmp::Gt, 2).then(1, 0); };
    auto w1 = [this] { block(1).switchOn({"b"}).when(waves::Cmp::Ge, 3).then(2, 2.5f); };
    if (backwards) {
      w1();
      w0();
    } else {
      w0();
      w1();
    }
  }

 protected:
  void dropStep() override {
    if (rule) cascade(*rule);
  }
};

class WaveEngine : public WaveTest {
 protected:
  TwoKindNight& twoKinds(int totalA, int totalB, bool backwards = false, int totalPowerUp = 0) {
    return makeNight<TwoKindNight>("", {"a", "b"}, 0, totalPowerUp, [&](TwoKindNight& n) {
      n.a = objects.at("a");
      n.b = objects.at("b");
      n.totalA = totalA;
      n.totalB = totalB;
      n.table(backwards);
    });
  }
  // Starts the run and waits until the first wave stage.
  void toFirstWave(float threshold) {
    start();
    seconds(threshold + 0.05);
  }
};

}  // namespace

TEST_F(WaveEngine, FirstWaveStartsThresholdSecondsAfterTheStartNotAfterLoad) {
  auto& night = makeNight<lss3a_enemySetup>("lss3a_enemySetup", {"spawner1", "spawner2", "spawner3"}, 20);
  EXPECT_FALSE(papa->activeSelf()) << "hidden at the first tick";
  seconds(5);
  EXPECT_EQ(night.timer(), 0) << "nothing moves before the start";
  EXPECT_TRUE(switchedOn().empty());
  start();
  seconds(4 - 0.05);
  EXPECT_TRUE(papa->activeSelf());
  EXPECT_TRUE(switchedOn().empty());
  seconds(0.1);
  EXPECT_EQ(switchedOn(), std::vector<std::string>{"spawner3"});
}

TEST_F(WaveEngine, BlocksRunInOrderSoOneFrameCanAdvanceTwice) {
  struct Case { bool backwards; int wave; float timer; };
  for (const Case c : {Case{false, 2, 2.5f}, Case{true, 1, 0}}) {
    SCOPED_TRACE(c.backwards ? "W1 listed before W0" : "ascending");
    clearWorld();
    auto& night = twoKinds(10, 10, c.backwards);
    toFirstWave(3);
    ASSERT_TRUE(on("a"));
    spawned("a") = 3;  // passes W0's test and W1's in the same frame
    frames(1);
    EXPECT_EQ(night.wave, c.wave);
    EXPECT_FLOAT_EQ(night.timer(), c.timer);
  }
}

TEST_F(WaveEngine, RealNightTakesTheLaterResetWhenTwoWavesAdvanceInOneFrame) {
  auto& night = makeNight<lss1a_enemySetup>("lss1a_enemySetup", {"spawner1", "spawner2"}, 10);
  toFirstWave(3);
  spawned("spawner1") = 3;
  frames(1);
  ASSERT_EQ(night.wave, 1);
  seconds(3.1);
  ASSERT_TRUE(on("spawner2"));
  spawned("spawner2") = 5;  // 8: past W1's ">= 6" and W2's ">= 8"
  frames(1);
  EXPECT_EQ(night.wave, 3);
  EXPECT_FLOAT_EQ(night.timer(), -1);
  EXPECT_TRUE(on("spawner1") && on("spawner2")) << "the W3 block ran in the same frame";
  frames(1);
  EXPECT_TRUE(switchedOn().empty()) << "then the pause";
}

TEST_F(WaveEngine, PauseSwitchesEverySpawnerOffUntilTheTimerPassesTheThreshold) {
  auto& night = makeNight<lss1a_enemySetup>("lss1a_enemySetup", {"spawner1", "spawner2"}, 10);
  toFirstWave(3);
  spawned("spawner1") = 3;
  frames(1);  // W0 -> W1 with r 0: three seconds of pause
  ASSERT_EQ(night.wave, 1);
  for (int i = 0; i < 175; ++i) {
    frames(1);
    ASSERT_TRUE(switchedOn().empty()) << "frame " << i << " of the pause";
  }
  seconds(0.1);
  EXPECT_EQ(switchedOn(), std::vector<std::string>{"spawner2"});
}

TEST_F(WaveEngine, WonOnlyWhenEveryKindIsSpentAndNoMonsterIsLeft) {
  auto& night = twoKinds(3, 2);
  toFirstWave(3);
  EXPECT_FLOAT_EQ(slider->maxValue, 5);
  eng::GameObject& last = ghost();
  spawned("a") = 3;  // kind a spent, kind b not
  frames(1);
  EXPECT_FLOAT_EQ(slider->value, 3);
  EXPECT_FALSE(night.spent());
  last.setActive(false);
  frames(2);
  EXPECT_FALSE(scr_sceneManager::won);

  last.setActive(true);
  spawned("b") = 2;
  frames(2);
  EXPECT_TRUE(night.spent());
  EXPECT_FALSE(scr_sceneManager::won) << "one monster is still on screen";
  EXPECT_TRUE(scr_sceneManager::interactionOn);
  last.setActive(false);
  frames(1);
  EXPECT_TRUE(scr_sceneManager::won);
  EXPECT_FALSE(scr_sceneManager::interactionOn);
  frames(1);
  EXPECT_FALSE(papa->activeSelf()) << "nothing is in play after the win";
}

TEST_F(WaveEngine, NeverWinsOverALostNight) {
  makeNight<lss1a_enemySetup>("lss1a_enemySetup", {"spawner1", "spawner2"}, 10);
  toFirstWave(3);
  scr_sceneManager::lost = true;
  spawned("spawner1") = 10;
  frames(3);
  EXPECT_FALSE(scr_sceneManager::won);
  EXPECT_FALSE(papa->activeSelf());
}

TEST_F(WaveEngine, SpentWeekOneNightSwitchesEverySpawnerOff) {
  auto& night = makeNight<lss1a_enemySetup>("lss1a_enemySetup", {"spawner1", "spawner2"}, 4);
  toFirstWave(3);
  ghost();
  spawned("spawner1") = 2;
  spawned("spawner2") = 2;  // totals reached while W0 still wants spawner1 on
  frames(1);
  EXPECT_EQ(night.wave, 1);
  EXPECT_TRUE(switchedOn().empty());
  EXPECT_FALSE(scr_sceneManager::won);
}

// The cascade's step 2 drops with seven in ten and then counts back up, so it fires again on the
// next frame; only its no-drop branch (count 4) ends it.
TEST_F(WaveEngine, CascadeRepeatsItsSecondStepUntilTheNoDropBranch) {
  int longest = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    clearWorld();
    auto& night = twoKinds(50, 50, false, 2);
    night.rule = waves::Cascade{27, waves::Cmp::Gt, 24};
    toFirstWave(3);
    eng::Random::seed(seed);
    spawned("a") = 27;
    frames(1);
    auto dropped = [&] {
      const bool any = drop1->activeSelf() || drop2->activeSelf();
      drop1->setActive(false);
      drop2->setActive(false);
      return any;
    };
    const bool firstDropped = dropped();
    if (night.powerUpCount == 1) {
      EXPECT_TRUE(firstDropped) << "step 1 dropped";
      continue;
    }
    spawned("a") = 25;
    int drops = firstDropped ? 1 : 0;
    for (int f = 0; f < 40 && night.powerUpCount == 3; ++f) {
      frames(1);
      const bool d = dropped();
      if (night.powerUpCount == 3) {
        EXPECT_TRUE(d);
      }
      drops += d ? 1 : 0;
    }
    EXPECT_EQ(night.powerUpCount, 4);
    frames(5);
    EXPECT_FALSE(dropped()) << "ended";
    EXPECT_EQ(night.powerUpCount, 4);
    longest = std::max(longest, drops);
  }
  EXPECT_GE(longest, 2) << "some seed repeats the drop";
}

TEST_F(WaveEngine, CascadeNeverFiresWithABudgetOtherThanTwo) {
  auto& night = twoKinds(50, 50, false, 4);
  night.rule = waves::Cascade{27, waves::Cmp::Gt, 24};
  toFirstWave(3);
  spawned("a") = 27;
  frames(30);
  EXPECT_FALSE(drop1->activeSelf() || drop2->activeSelf());
  EXPECT_EQ(night.powerUpCount, 4);
}
