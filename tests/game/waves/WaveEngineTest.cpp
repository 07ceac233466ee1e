// The frame procedure every night shares, through real nights and a two-kind night made here.
#include <optional>

#include <set>

#include "game/monsters/scr_planeSpawner.h"
#include "game/waves/TableNight.h"
#include "game/waves/WaveFixture.h"
#include "game/waves/lss1a_enemySetup.h"
#include "game/waves/lss3a_enemySetup.h"

namespace {

// Two counted kinds, one spawner each; blocks and drop rule set by the test.
class TwoKindNight : public WaveScript {
 public:
  // Both pointers are null until `twoKinds` wires them, after the constructor has already
  // registered them as spawners.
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
    // Switches a on and leaves wave 0 once the count is above 2, so 3 is the first value that
    // advances. Held in a lambda so that `table` can register the two blocks in either order.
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
  // With no rule set the night has no drop behaviour, so tests that leave `rule` empty see nothing
  // from the drop points.
  void dropStep() override {
    if (rule) cascade(*rule);
  }
};

class WaveEngine : public WaveTest {
 protected:
  TwoKindNight& twoKinds(int totalA, int totalB, bool backwards = false, int totalPowerUp = 0) {
    // The empty type name makes `makeNight` skip its lookup by field name, and with it the total
    // of 0 passed here. Pointers, totals and blocks are therefore all set in this callback, which
    // runs before the night is committed and first ticked.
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
    // The extra 0.05 s is three frames, enough to step past the threshold without relying on exact
    // float sums.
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
  // At a threshold of 4 s (240 frames) this stops at frame 237; the 0.1 s below reaches frame 243,
  // so the switch has to fall between the two checks.
  seconds(4 - 0.05);
  EXPECT_TRUE(papa->activeSelf());
  EXPECT_TRUE(switchedOn().empty());
  seconds(0.1);
  EXPECT_EQ(switchedOn(), std::vector<std::string>{"spawner3"});
}

// A count of 3 passes both `> 2` and `>= 3`. Ascending, W0 moves to wave 1 and the W1 block,
// reached later in the same frame, moves on to wave 2 and overwrites the timer with 2.5.
// Backwards, the W1 block is passed while the wave is still 0, so only W0 acts and the timer stays
// at 0.
TEST_F(WaveEngine, BlocksRunInOrderSoOneFrameCanAdvanceTwice) {
  struct Case {
    bool backwards;
    int wave;
    float timer;
  };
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
  // The advance to W1 reset the timer to 0, so a full three seconds must pass before spawner2 is
  // switched on.
  seconds(3.1);
  ASSERT_TRUE(on("spawner2"));
  spawned("spawner2") = 5;  // 8: past W1's ">= 6" and W2's ">= 8"
  frames(1);
  EXPECT_EQ(night.wave, 3);
  // -1 is the reset of the second advance. It lies below the threshold, which is why the next
  // frame is a pause although W3's spawners were just switched on.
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
  // The pause lasts about 180 frames. Checking 175 and then running six more brackets its end
  // while leaving room for rounding in the summed frame times.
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
  // The maximum is the sum of both totals, 3 + 2; the value checked below is the number sent so
  // far.
  EXPECT_FLOAT_EQ(slider->maxValue, 5);
  eng::GameObject& last = ghost();
  spawned("a") = 3;  // kind a spent, kind b not
  frames(1);
  EXPECT_FLOAT_EQ(slider->value, 3);
  EXPECT_FALSE(night.spent());
  // No monster is active now, but kind b still has two to send, so an empty screen alone must not
  // win.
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
  // Set before the total of 10 is reached: with every monster sent and none alive, the loss is
  // what stands between this night and a win.
  scr_sceneManager::lost = true;
  spawned("spawner1") = 10;
  frames(3);
  EXPECT_FALSE(scr_sceneManager::won);
  EXPECT_FALSE(papa->activeSelf());
}

TEST_F(WaveEngine, SpentWeekOneNightSwitchesEverySpawnerOff) {
  auto& night = makeNight<lss1a_enemySetup>("lss1a_enemySetup", {"spawner1", "spawner2"}, 4);
  toFirstWave(3);
  // One live monster holds back the win, so the spawners seen off below were switched off because
  // the totals were spent.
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
    // Seeded after the warm-up, so draws made while waiting for the first wave cannot shift the
    // sequence this seed gives.
    eng::Random::seed(seed);
    spawned("a") = 27;
    frames(1);
    // Reads and clears in one go: both drop points are put away again so that a drop in the next
    // frame can be told from an old one.
    auto dropped = [&] {
      const bool any = drop1->activeSelf() || drop2->activeSelf();
      drop1->setActive(false);
      drop2->setActive(false);
      return any;
    };
    const bool firstDropped = dropped();
    // Step 1 either drops and takes the budget from 2 to 1, which ends this seed's run, or raises
    // it to 3 and opens step 2. Since 27 also passes `> 24`, a drop seen without a budget of 1 is
    // counted as step 2's.
    if (night.powerUpCount == 1) {
      EXPECT_TRUE(firstDropped) << "step 1 dropped";
      continue;
    }
    spawned("a") = 25;
    int drops = firstDropped ? 1 : 0;
    // At seven in ten, forty drops in a row have a chance of under one in a million, so the bound
    // only stops a cascade that fails to end.
    for (int f = 0; f < 40 && night.powerUpCount == 3; ++f) {
      frames(1);
      const bool d = dropped();
      // A budget still at 3 means the step dropped and counted back up, so a drop must be visible;
      // at 4 it took the no-drop branch.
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
  // Keeps the test from passing emptily: if every seed ended after at most one drop, the checks
  // above would hold without showing a repeat.
  EXPECT_GE(longest, 2) << "some seed repeats the drop";
}

// A sum of 27 meets both steps' tests, but step 1 needs a budget of 2 and step 2 a budget of 3, so
// a budget of 4 matches neither.
TEST_F(WaveEngine, CascadeNeverFiresWithABudgetOtherThanTwo) {
  auto& night = twoKinds(50, 50, false, 4);
  night.rule = waves::Cascade{27, waves::Cmp::Gt, 24};
  toFirstWave(3);
  spawned("a") = 27;
  frames(30);
  EXPECT_FALSE(drop1->activeSelf() || drop2->activeSelf());
  EXPECT_EQ(night.powerUpCount, 4);
}

// What the later weeks add, on a night made here: two roaming spawners, a cascade step that also
// needs a second condition, a plane spawner's counter, and a timer the night can hold (as the
// boss night does while the boss fights).
namespace {
// The order of the kinds matters: `counter(2)` in the tests is the plane's, and the cascade's
// `kinds = 1` takes in the floaters alone. The names are also the field names that `night` looks
// up.
const waves::NightShape kLaterShape{3,
                                    {{"totalFloaters", "floatersSpawned", {"float1", "float2", "floatMove"}},
                                     {"totalSpiders", "spidersSpawned", {"spider1", "spider2", "spiderMove"}},
                                     {"totalPlane", "planeSpawned", {"spawner_plane"}}}};
class LaterNight : public TableNight {
 public:
  static void describe(eng::TypeBuilder<LaterNight>& b) { describeShape(b, kLaterShape); }
  LaterNight() : TableNight(kLaterShape) {
    setRoam({"floatMove", "float2", "float1", true, false});
    setSecondRoam({"spiderMove", "spider2", "spider1", true, false});
    // The condition is evaluated through `this` when the step is tried, so a test can flip
    // `bagsDone` in the middle of a night.
    setCascade({.x = 27, .secondCmp = waves::Cmp::Gt, .y = 24, .kinds = 1, .step2AlsoIf = [this] {
                  return bagsDone;
                }});
  }
  bool bagsDone = false;
  bool holdTimer = false;

 protected:
  bool timerRuns() const override { return !holdTimer; }
};
}  // namespace

class LaterWeeks : public WaveTest {
 protected:
  // Registration has to come before `night`, which finds the type by name to reach its spawner
  // fields.
  LaterWeeks() { eng::ComponentTypes::global().add<LaterNight>("LaterNight"); }
  LaterNight& night(int totalPowerUp = 0) {
    const eng::ComponentType* t = eng::ComponentTypes::global().find("LaterNight");
    const std::vector<std::string> names{"float1", "float2", "floatMove", "spider1", "spider2", "spiderMove"};
    return makeNight<LaterNight>("", names, 0, totalPowerUp, [&](LaterNight& n) {
      for (const std::string& s : names) EXPECT_EQ(t->field(s)->setRefs(n, {objects.at(s)}), "");
      // Created apart from the others because it carries a different spawner component. It is not
      // in `objects`, so `spawned`, `on` and `switchedOn` do not cover it.
      eng::GameObject& plane = engine.createObject("spawner_plane");
      plane.addComponent<scr_planeSpawner>().spawnInterval = 1e9f;
      EXPECT_EQ(t->field("spawner_plane")->setRefs(n, {&plane}), "");
      // Each pair has its own x values, which shows whose anchors a roaming spawner took; the
      // raised y shows whether height is copied too.
      objects["float1"]->transform().setPosition({-5, 4, 0});
      objects["float2"]->transform().setPosition({5, 4, 0});
      objects["spider1"]->transform().setPosition({-3, 4.6f, 0});
      objects["spider2"]->transform().setPosition({3, 4.6f, 0});
    });
  }
};

TEST_F(LaterWeeks, TwoRoamingSpawnersEachFollowTheirOwnCounter) {
  LaterNight& n = night();
  start();
  std::set<float> floatXs, spiderXs;
  for (int i = 1; i <= 12; ++i) {
    spawned("floatMove") = i;
    // The spider counter moves every second frame, so at i = 5 it still holds 2, which is i / 2 in
    // whole numbers. A spawner reacting to the other's counter would break one of the two checks.
    if (i % 2 == 0) spawned("spiderMove") = i / 2;
    frames(1);
    floatXs.insert(objects["floatMove"]->transform().position().x);
    if (i % 2 == 0) spiderXs.insert(objects["spiderMove"]->transform().position().x);
    EXPECT_EQ(n.prevNumber, i);
    EXPECT_EQ(n.prevNumber2, i / 2);
  }
  // Both anchors must turn up within twelve and six draws, which depends on the fixture's fixed
  // seed.
  EXPECT_EQ(floatXs, (std::set<float>{-5, 5}));
  EXPECT_EQ(spiderXs, (std::set<float>{-3, 3}));
  EXPECT_FLOAT_EQ(objects["spiderMove"]->transform().position().y, 0) << "x only";
}

TEST_F(LaterWeeks, PlaneSpawnersCountAndTheCascadeStepWaitsForItsSecondCondition) {
  // A budget of 3 starts the night at step 2, and 25 floaters pass its `> 24`, leaving `bagsDone`
  // as the one thing it waits for.
  LaterNight& n = night(3);
  start();
  engine.find("spawner_plane")->getComponent<scr_planeSpawner>()->ghostSpawned = 2;
  spawned("spider1") = 30;  // outside the cascade's kinds
  spawned("float1") = 25;
  frames(3);
  EXPECT_EQ(n.counter(2), 2);
  EXPECT_EQ(n.powerUpCount, 3) << "step 2 waits for the second condition";
  n.bagsDone = true;
  frames(1);
  // Either branch of the draw counts as acting: no drop raises the budget to 4, a drop leaves it
  // at 3 but shows a drop point.
  EXPECT_TRUE(n.powerUpCount == 4 || drop1->activeSelf() || drop2->activeSelf());
}

TEST_F(LaterWeeks, ANightCanHoldItsTimer) {
  LaterNight& n = night();
  start();
  seconds(1);
  n.holdTimer = true;
  const float held = n.timer();
  // One second plus five would be well past the threshold of 3 if the timer were running.
  seconds(5);
  EXPECT_FLOAT_EQ(n.timer(), held);
  EXPECT_TRUE(switchedOn().empty()) << "a held timer keeps the night in its pause";
}
