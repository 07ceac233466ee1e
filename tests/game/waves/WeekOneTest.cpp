// The first week's own rules: the power-up tutorial, the drop rules and the roaming spawner.
#include "engine/core/Transform.h"
#include "game/state/SaveKeys.h"
#include "game/waves/WaveFixture.h"
#include "game/waves/lss2a_enemySetup.h"
#include "game/waves/lss4a_enemySetup.h"
#include "game/waves/lss6a_enemySetup.h"
#include "game/waves/lss7a_enemySetup.h"

namespace {

// Stands in for the power-up panel: answers ShowTutorNow as the real one does (stores the key).
class TutorStub : public eng::Component {
 public:
  // Puts ShowTutorNow on the type under its string name, so code that does not know TutorStub can
  // still call it by name.
  static void describe(eng::TypeBuilder<TutorStub>& b) { b.op("ShowTutorNow", &TutorStub::ShowTutorNow); }
  // The count lets a test tell one request from a request every frame. The saved key is what marks
  // the tutorial as seen, so without it the stub would not behave like a panel that was shown.
  void ShowTutorNow() {
    ++calls;
    eng::Saves::store().saveBool(keys::introPowerUp, true);
  }
  int calls = 0;
};

// Every spawner named here gets its own object and count in the tests. The roaming test also
// starts from this list for its Tuesday case.
const std::vector<std::string> kTuesday{"spawner1", "spawner2", "spawner3"};

class WeekOne : public WaveTest {
 protected:
  // The type is registered in the fixture's constructor, so it is known before a test body adds
  // the component.
  WeekOne() { eng::ComponentTypes::global().add<TutorStub>("TutorStub"); }

  // The last number is the night's starting powerUpCount, its budget of drops: 2 here, so one drop
  // leaves 1.
  lss2a_enemySetup& tuesday() { return makeNight<lss2a_enemySetup>("lss2a_enemySetup", kTuesday, 12, 2); }
  // Tuesday into its wave 1: four from spawner3, then the four-second pause.
  void toTuesdayWave1(lss2a_enemySetup& night) {
    start();
    // The extra 0.05 s is three frames at 60 a second, so rounding in the summed frame times
    // cannot leave the night just short of the stage. The 4.05 below works the same way.
    seconds(3.05);
    spawned("spawner3") = 4;
    frames(1);
    // A fatal assertion needs a function that returns void, and it ends only this helper: the
    // calling test carries on after a failure.
    ASSERT_EQ(night.wave, 1);
    seconds(4.05);
    ASSERT_TRUE(on("spawner1"));
  }
  // Adds up both drop objects, giving 0 to 2, so a test need not know which of the two places the
  // night picked.
  int dropsShown() { return (drop1->activeSelf() ? 1 : 0) + (drop2->activeSelf() ? 1 : 0); }
};

}  // namespace

// The count runs over all spawners. Four are already out from spawner3, so one from spawner1 makes
// 5 and one from spawner2 makes 6, the first count that asks for the tutorial.
TEST_F(WeekOne, TutorialFreezesTheNightAtATenthOnceTheSixthMonsterIsOut) {
  TutorStub& tutor = engine.createObject("PowerUpMaster").addComponent<TutorStub>();
  auto& night = tuesday();
  toTuesdayWave1(night);
  spawned("spawner1") = 1;  // 5: not yet
  frames(2);
  EXPECT_EQ(tutor.calls, 0);
  spawned("spawner2") = 1;  // 6
  frames(1);
  EXPECT_EQ(tutor.calls, 1);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0.1f);
  EXPECT_FALSE(scr_sceneManager::interactionOn);

  const float before = night.timer();
  // Sixty frames of 1/60 s at a time scale of 0.1 move the night's timer on by about 0.1, not 1.
  frames(60);  // one real second
  EXPECT_NEAR(night.timer() - before, 0.1f, 1e-3f) << "the wave timer runs ten times slower";
  EXPECT_EQ(tutor.calls, 1) << "asked once";
  EXPECT_EQ(night.wave, 1);
}

TEST_F(WeekOne, TutorialIsNotShownAgainOrWithoutItsPanel) {
  // Two separate reasons to stay silent: the key is saved and the panel exists, or the key is
  // unsaved and there is no panel.
  for (const bool alreadySeen : {true, false}) {
    SCOPED_TRACE(alreadySeen ? "already seen" : "no PowerUpMaster");
    clearWorld();
    // Written on both passes, as true and then as false, so the first pass's value cannot decide
    // the second.
    store->saveBool(keys::introPowerUp, alreadySeen);
    if (alreadySeen) engine.createObject("PowerUpMaster").addComponent<TutorStub>();
    auto& night = tuesday();
    toTuesdayWave1(night);
    // With the four from spawner3 this makes 10, well past the 6 at which the tutorial would be
    // due.
    spawned("spawner1") = 6;
    frames(2);
    // Without the panel nothing could give the speed back: the night runs on.
    EXPECT_FLOAT_EQ(eng::Time::scale(), 1);
    EXPECT_TRUE(scr_sceneManager::interactionOn);
    if (alreadySeen) {
      EXPECT_EQ(engine.find("PowerUpMaster")->getComponent<TutorStub>()->calls, 0);
    }
  }
}

TEST_F(WeekOne, TuesdayDropsOncePastSeven) {
  // The tutorial is due at 6, before the drop at 8. Marking it as seen keeps it out of this test.
  store->saveBool(keys::introPowerUp, true);
  auto& night = tuesday();
  toTuesdayWave1(night);
  spawned("spawner1") = 3;  // 7
  frames(2);
  EXPECT_EQ(dropsShown(), 0);
  spawned("spawner2") = 1;  // 8
  frames(1);
  EXPECT_EQ(dropsShown(), 1);
  EXPECT_EQ(night.powerUpCount, 1);
  // Both places are hidden because either may have been used. The count stays at 8 for the next 30
  // frames, so a rule that fired again would show a drop.
  drop1->setActive(false);
  drop2->setActive(false);
  frames(30);
  EXPECT_EQ(dropsShown(), 0);
}

// Thursday's chance drop needs more than two monsters on screen.
TEST_F(WeekOne, ThursdayDropsOnlyWhileTheScreenIsBusy) {
  auto& night = makeNight<lss4a_enemySetup>("lss4a_enemySetup",
                                            {"spawner1", "spawner2", "spawner3", "spawner4"}, 16, 2);
  start();
  spawned("spawner4") = 6;
  ghost();
  ghost();
  // Two monsters sit exactly on the limit, so even ten seconds of draws must leave the budget of 2
  // untouched. The third one below opens the rule.
  seconds(10);
  EXPECT_EQ(dropsShown(), 0);
  EXPECT_EQ(night.powerUpCount, 2);
  ghost();
  seconds(1);  // a draw above 4 comes within a few frames
  EXPECT_EQ(dropsShown(), 1);
  EXPECT_EQ(night.powerUpCount, 1);
}

TEST_F(WeekOne, SundayLadderDropsAtPowerSpawner1OnlyInTheWaveStage) {
  const std::vector<std::string> spawners{"spawner1",    "spawner2",    "spawner3",
                                          "spawner_sp1", "spawner_sp2", "spawner_sp3",
                                          "spawner_sp4", "spawner_sp5", "spawner_sp6"};
  auto& night = makeNight<lss7a_enemySetup>("lss7a_enemySetup", spawners, 30, 4);
  start();
  seconds(2);
  // 21 already meets the "> 20" rung, so it is only the pause that holds the drop back here.
  spawned("spawner_sp1") = 21;  // in the pause: no drop
  frames(2);
  EXPECT_EQ(night.powerUpCount, 4);
  // The wave stage: five waves pass in one frame, then the rung "> 20 with 4".
  for (int guard = 0; guard < 200 && night.wave == 0; ++guard) frames(1);
  // The loop stops at the first frame with a wave other than 0, so reading 5 here shows that all
  // five passed within that frame.
  EXPECT_EQ(night.wave, 5);
  EXPECT_FLOAT_EQ(night.timer(), -3);
  // This drop has a fixed place: drop1 must show and drop2 must not, so dropsShown() would be too
  // weak a check.
  EXPECT_TRUE(drop1->activeSelf());
  EXPECT_FALSE(drop2->activeSelf());
  EXPECT_EQ(night.powerUpCount, 3);
  drop1->setActive(false);
  spawned("spawner_sp1") = 28;
  // From -3, 6.95 s bring the timer to about 3.95 and the next 0.1 s to about 4.05. The 28 set
  // above is already enough for the next rung, and the drop waits for the stage to open.
  seconds(6.95);  // still the pause after r -3
  EXPECT_EQ(night.powerUpCount, 3);
  seconds(0.1);
  EXPECT_TRUE(drop1->activeSelf());
  EXPECT_EQ(night.powerUpCount, 2);
}

TEST_F(WeekOne, RoamingSpawnerJumpsToAnAnchorAfterEachSpawn) {
  // wholePosition tells whether the spawner takes the anchor's x and y, or only its x while
  // keeping its own height.
  struct Case {
    const char* type;
    bool wholePosition;
  };
  for (const Case c : {Case{"lss2a_enemySetup", true}, Case{"lss6a_enemySetup", false}}) {
    SCOPED_TRACE(c.type);
    clearWorld();
    // Counts go up to 20 in this test, past the tutorial's 6, and a slowed night is not wanted
    // here.
    store->saveBool(keys::introPowerUp, true);
    std::vector<std::string> names = kTuesday;
    if (!c.wholePosition)
      names = {"spawner1", "spawner2", "spawner3", "spawner4", "spawner5", "spawner6", "spawner7"};
    if (c.wholePosition)
      makeNight<lss2a_enemySetup>(c.type, names, 12, 0);
    else
      makeNight<lss6a_enemySetup>(c.type, names, 22, 0);
    // The three heights differ on purpose: 4 and 3 for the anchors, 4.5 for the roamer. The y
    // after a jump therefore shows which rule was followed.
    objects["spawner1"]->transform().setPosition({-5, 4, 0});
    objects["spawner2"]->transform().setPosition({5, 3, 0});
    objects["spawner3"]->transform().setPosition({0, 4.5f, 0});
    start();
    int left = 0, right = 0;
    // The count grows by one before each single frame, so every pass is one spawn and one chance
    // to jump.
    for (int i = 1; i <= 20; ++i) {
      spawned("spawner3") = i;
      frames(1);
      const eng::Vec3 p = objects["spawner3"]->transform().position();
      // Exact comparison works because -5 and 5 have exact float values and the x is expected to
      // be an anchor's own.
      ASSERT_TRUE(p.x == -5 || p.x == 5) << p.x;
      (p.x < 0 ? left : right) += 1;
      EXPECT_FLOAT_EQ(p.y, c.wholePosition ? (p.x < 0 ? 4 : 3) : 4.5f);
    }
    // Both sides have to turn up. With an even draw, 20 jumps to the same side would happen about
    // twice in a million runs.
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
  }
}
