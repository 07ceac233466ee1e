// The final night's stages: each re-arm, each stage's lines in order, and the start of a battle.
#include "game/monsters/scr_BigBoss_main.h"
#include "game/waves/NightWalk.h"
#include "game/waves/lss1h_enemySetup.h"

namespace {
using Names = std::vector<std::string>;
// One step of a stage: feed these counts, run a frame, then expect the flags (-1: a flag the stage
// leaves alone) and these spawners on (with `keepsStart`, also those the stage started with).
struct Step {
  std::vector<std::pair<std::string, int>> set;
  int a, b, c;
  Names on;
  bool keepsStart = false;
};
struct Stage {
  int stage;
  std::function<Names(int tempNum)> onAtStart;
  int aStart, bStart, cStart;  // flags right after the re-arm (a part can be done at its start)
  std::vector<Step> steps;     // the last one completes the stage
};

Names freezerPair(int t) {
  static const Names kPairs[4] = {{"wallFreezer1", "wallFreezer2"},
                                  {"wallFreezer2", "wallFreezer3"},
                                  {"wallFreezer3", "wallFreezer4"},
                                  {"wallFreezer2", "wallFreezer4"}};
  return kPairs[t];
}
Names fixed(Names n) { return n; }

const std::vector<Stage> kStages{
    {1,
     [](int) {
       return fixed({"floater1", "floater2", "floaterMove"});
     },
     0,
     -1,
     -1,
     {{{{"floater1", 6}}, 0, -1, -1, {"floater1", "floater2", "floaterMove"}},
      {{{"floater1", 7}}, 1, -1, -1, {}}}},
    // The floaters' last line marks their part done at once: the freezers alone complete the stage.
    {2,
     freezerPair,
     0,
     1,
     -1,
     {{{{"wallFreezer1", 1}}, 0, 1, -1, {"floater1", "floaterMove"}, true},
      {{{"wallFreezer1", 2}}, 1, 1, -1, {"floater1", "floaterMove"}}}},
    {3,
     [](int) { return fixed({"crawler1"}); },
     0,
     1,
     -1,
     {{{{"crawler1", 2}}, 0, 1, -1, {"crawler4"}},
      {{{"crawler1", 4}}, 0, 1, -1, {"crawler5", "crawler6", "floater1", "floater2", "floaterMove"}},
      {{{"crawler1", 6}}, 1, 1, -1, {"floater1", "floater2", "floaterMove"}}}},
    {4,
     [](int) {
       return fixed({"crawler1", "crawler2"});
     },
     0,
     1,
     -1,
     {{{{"crawler1", 1}}, 0, 1, -1, {"crawler3", "crawler4", "spider1", "spider2", "spider3"}},
      {{{"crawler1", 3}}, 1, 1, -1, {"crawler3", "crawler4", "spider1", "spider2", "spider3"}}}},
    {5,
     [](int) { return fixed({"plane1"}); },
     0,
     0,
     -1,
     {{{{"plane1", 1}}, 1, 0, -1, {"spider1", "spider2"}},
      {{{"spider1", 3}}, 1, 0, -1, {"plane2"}},
      {{{"plane2", 1}}, 1, 0, -1, {"spider1", "spider2", "spider3"}},
      {{{"spider1", 5}}, 1, 1, -1, {}}}},
    {6,
     [](int t) {
       return Names{t == 0 ? "wallFreezer2" : t == 1 ? "wallFreezer3" : "wallFreezer4"};
     },
     0,
     0,
     -1,
     {{{{"wallFreezer2", 2}}, 1, 0, -1, {"mother1", "mother2"}}, {{{"mother1", 2}}, 1, 1, -1, {}}}},
    // The pushers wait for both bombs, so their part is done at the start.
    {7,
     [](int) {
       return fixed({"bomb1", "bomb2", "plane1"});
     },
     0,
     0,
     1,
     {{{{"bomb1", 2}}, 1, 0, 1, {"bombPusher1", "bombPusher2", "plane1"}},
      {{{"bombPusher1", 12}}, 1, 0, 1, {"plane1"}},
      {{{"plane1", 1}}, 1, 1, 1, {}}}},
};

}  // namespace

class FinalNight : public NightWalk {
 protected:
  lss1h_enemySetup& buildNight() {
    auto& night = static_cast<lss1h_enemySetup&>(build("lss1h_enemySetup"));
    night.bigBossMain = &boss;
    return night;
  }
  // The boss asks for its stage's minions: re-arm and run the frames up to the wave stage.
  void arm(lss1h_enemySetup& night, int stage) {
    boss.bossStage = stage;
    boss.bossBattleMode = false;
    boss.reset = true;
    toWaveStage(night);
  }
  scr_BigBoss_main boss;
};

TEST_F(FinalNight, EachStageRearmsRunsItsLinesAndStartsTheBattle) {
  for (const Stage& s : kStages) {
    SCOPED_TRACE("stage " + std::to_string(s.stage));
    clearWorld();
    lss1h_enemySetup& night = buildNight();
    night.a = night.b = night.c = 1;
    auto flags = [&] {
      return std::make_tuple(night.a, s.stage > 1 ? night.b : -1, s.stage == 7 ? night.c : -1);
    };
    start();
    arm(night, s.stage);
    EXPECT_FALSE(boss.reset) << "the re-arm clears the boss's reset";
    EXPECT_EQ(flags(), std::make_tuple(s.aStart, s.bStart, s.cStart));
    EXPECT_EQ(switchedOn(), sorted(s.onAtStart(night.tempNum)));
    int i = 0;
    for (const Step& st : s.steps) {
      SCOPED_TRACE("step " + std::to_string(i++));
      const bool last = &st == &s.steps.back();
      eng::GameObject* straggler = last ? &ghost() : nullptr;
      set(st.set);
      frames(1);
      EXPECT_EQ(flags(), std::make_tuple(st.a, st.b, st.c));
      Names on = st.on;
      if (st.keepsStart)
        for (const std::string& n : s.onAtStart(night.tempNum)) on.push_back(n);
      EXPECT_EQ(switchedOn(), sorted(on));
      EXPECT_FALSE(boss.bossBattleMode) << "no battle while a monster is out";
      if (straggler) {
        engine.destroyImmediate(*straggler);
        frames(1);
      }
    }
    EXPECT_TRUE(boss.bossBattleMode);
    EXPECT_TRUE(boss.reset);
    EXPECT_LT(night.timer(), 0.05f) << "the battle starts with the timer at 0";
    EXPECT_EQ(night.bossStage, s.stage);
  }
}

TEST_F(FinalNight, TimerWaitsOutBattlesAndTheSliderShowsTheStage) {
  lss1h_enemySetup& night = buildNight();
  start();
  boss.bossStage = 3;
  boss.bossBattleMode = true;
  seconds(10);
  EXPECT_FLOAT_EQ(night.timer(), 0) << "no minion phase while the boss fights";
  EXPECT_TRUE(switchedOn().empty());
  EXPECT_FLOAT_EQ(slider->maxValue, 7);
  EXPECT_FLOAT_EQ(slider->value, 3);
  boss.bossBattleMode = false;
  boss.bigBossHurt = true;
  arm(night, 3);
  EXPECT_TRUE(boss.reset) << "a hurt boss is left alone";
  EXPECT_TRUE(switchedOn().empty());
  boss.bigBossHurt = false;
  frames(1);
  EXPECT_FALSE(boss.reset);
  EXPECT_EQ(switchedOn(), Names{"crawler1"});
}

// The boss can lose a stage to shots between its battles, when `reset` is already clear: the
// next stage must still start afresh (after the pause) instead of running on with the last
// stage's freezers and counts, which could keep it from ever completing.
TEST_F(FinalNight, AStageLostBetweenBattlesStartsTheNextAfreshAfterThePause) {
  lss1h_enemySetup& night = buildNight();
  start();
  arm(night, 2);
  set({{"wallFreezer1", 1}, {"floater1", 2}});
  frames(1);
  ASSERT_FALSE(boss.reset);
  ASSERT_FALSE(switchedOn().empty());
  boss.bossStage = 3;  // lost while its minions were out
  frames(1);
  EXPECT_TRUE(switchedOn().empty()) << "the pause";
  EXPECT_LT(night.timer(), 0.05f);
  toWaveStage(night);
  EXPECT_FALSE(boss.reset) << "re-armed";
  EXPECT_EQ(spawned("floater1"), 0);
  EXPECT_EQ(spawned("wallFreezer1"), 1) << "stage 3 clears only its own kinds";
  EXPECT_EQ(switchedOn(), Names{"crawler1"});
}
