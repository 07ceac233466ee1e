/*
 * Checks the boss prefab's fight outside its real scene: when it can be hurt, how a lost stage
 * plays out, how a battle's punches are timed and how losing the seventh stage wins the night. The
 * fixture makes the pools, has placeBoss() wire the prefab up and runs one frame. The boss begins
 * safe, so tests wait with untilOut() or poll bossSafe before they hurt it. A hit changes the
 * stage's health at once, while the stage change, the display and the floaters' deaths are read
 * after further frames.
 */
#include "BossRig.h"
#include "MonsterFixture.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/Time.h"
#include "engine/data/Prefab.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_bigBossHealthDisplay.h"
#include "game/monsters/scr_bigMonster_move.h"
#include "game/monsters/scr_ghostSpawner.h"

namespace {

// The boss prefab with its health display, markers and recess, and the punches' pool.
class Boss : public MonsterTest {
 protected:
  void SetUp() override {
    eng::registerAnimTypes();
    makeLevel({entry("bossPunch", "monsters/bossPunch", 4), entry("ballGhost", "monsters/ballGhost", 2),
               entry("ballGhost_helmet", "monsters/ballGhost_helmet", 1),
               entry("floater_dance", "monsters/floater_dance_boss", 1),
               entry("floater_helmet_dance", "monsters/floater_helmet_dance_boss", 1),
               entry("floater_freezer", "monsters/floater_freezer_boss", 1),
               entry("ghost_shield", "monsters/ghost_shield", 1), entry("shield_dead", "fx/shield_dead", 1),
               entry("ps_floater", "fx/ps_floater", 6), entry("puff", "fx/puff", 6),
               entry("textPoint", "fx/textPoint", 2)});
    auto [m, b] = placeBoss(engine);
    move = m;
    boss = b;
    move->hiddenTime = 0;
    frames(1);
  }
  // The time scale is static, so the 0.1 that a lost stage sets would otherwise carry over into
  // the next test of the process.
  void TearDown() override { eng::Time::setScale(1); }
  // Runs at most 1800 frames until the boss is neither safe nor on its way back. A failed ASSERT
  // here leaves only this helper, so the calling test goes on past it.
  void untilOut() {
    for (int guard = 0; guard < 60 * 30 && (boss->bossSafe || move->comeback); ++guard) frames(1);
    frames(2);
    ASSERT_FALSE(boss->bossSafe);
  }
  // Stages count from 1 and the vector from 0: stage 7 reads entry 6. The entry follows the
  // current stage, so the same call means another stage's health after a loss.
  float& stageHealth() { return boss->bossHealth[static_cast<size_t>(boss->bossStage - 1)]; }

  scr_bigMonster_move* move = nullptr;
  scr_BigBoss_main* boss = nullptr;
};

// The gap is 5 - 0.2 * (stage - 1) seconds, which gives 3.8 at stage 7. Stages 0 and 8 are outside
// the seven and get the second argument, 4.1, back.
TEST(BossPunchGap, ByStage) {
  struct Case {
    int stage;
    float gap;
  } cases[] = {{1, 5}, {2, 4.8f}, {3, 4.6f}, {4, 4.4f}, {5, 4.2f}, {6, 4}, {7, 3.8f}, {8, 4.1f}, {0, 4.1f}};
  for (const Case& c : cases)
    EXPECT_NEAR(scr_BigBoss_main::punchGapFor(c.stage, 4.1f), c.gap, 1e-5f) << c.stage;
}

TEST_F(Boss, StartsHiddenAndSafeThenComesOutWithItsHealthShown) {
  EXPECT_TRUE(boss->bossSafe);
  const float before = stageHealth();
  boss->HitByRay(5);
  EXPECT_FLOAT_EQ(stageHealth(), before);
  frames(1);
  EXPECT_FALSE(boss->bossHealthObj->activeSelf());
  untilOut();
  EXPECT_TRUE(boss->bossHealthObj->activeSelf());
  boss->HitByRay(5);
  EXPECT_FLOAT_EQ(stageHealth(), before - 5);
  frames(1);
  EXPECT_NEAR(boss->scrBossHealth->healthPercentage, 75, 0.01f);  // 15 of the first stage's 20
}

TEST_F(Boss, AStageAtExactlyZeroStandsAndBelowZeroIsLostWithSlowMotionAndRetreat) {
  untilOut();
  // Taking 20 from 20 leaves exactly zero, which still keeps the stage; the 0.01 further down is
  // what loses it.
  boss->HitByRay(stageHealth());
  frames(1);
  EXPECT_EQ(boss->bossStage, 1);
  // Any count but zero would do: it lets the reset by the lost stage be seen.
  boss->scrPunchSpawner[0]->ghostSpawned = 3;
  boss->HitByRay(0.01f);
  frames(1);
  EXPECT_EQ(boss->bossStage, 2);
  EXPECT_TRUE(boss->freezNow);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 0.1f);
  EXPECT_TRUE(move->retreat || move->comeback);
  EXPECT_EQ(boss->scrPunchSpawner[0]->ghostSpawned, 0);  // a fresh four punches next battle
  // Timed on the real clock, because at a scale of 0.1 these 0.7 seconds are only 0.07 of game
  // time.
  const double hurtAt = eng::Time::realtime();
  while (boss->freezNow && eng::Time::realtime() < hurtAt + 2) frames(1);
  EXPECT_NEAR(eng::Time::realtime() - hurtAt, 0.7, 0.04);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 1);
  // Backing off and hiding it cannot be hurt.
  frames(2);
  ASSERT_TRUE(boss->bossSafe);
  const float now = stageHealth();
  boss->HitByRay(50);
  EXPECT_FLOAT_EQ(stageHealth(), now);
}

// The night's floaters, helmets and freezers included, as its pool makes them.
TEST_F(Boss, EveryFloaterOfTheNightDiesWithPointsWhileTheBossLosesAStage) {
  untilOut();
  const char* kinds[] = {"ballGhost", "ballGhost_helmet", "floater_dance", "floater_helmet_dance",
                         "floater_freezer"};
  std::vector<eng::GameObject*> out;
  float x = -4;
  for (const char* kind : kinds) {
    out.push_back(pool->SpawnFromPool(kind, {x, 3, 0}, 0));
    ASSERT_NE(out.back(), nullptr) << kind;
    x += 2;
  }
  frames(2);
  for (eng::GameObject* o : out) ASSERT_TRUE(o->activeSelf()) << o->name();
  // Only the boss is hit. The five floaters have to die from the lost stage itself, and each one
  // counts as a kill.
  boss->HitByRay(stageHealth() + 1);
  frames(2);
  for (eng::GameObject* o : out) EXPECT_FALSE(o->activeSelf()) << o->name();
  EXPECT_EQ(manager->kills, 5);
  EXPECT_GT(stats->pointsCollected, 0);
}

TEST_F(Boss, ABattleThrowsFourPunchesWithTheAttackPoseTwoSecondsAheadThenGivesTheWaveBack) {
  untilOut();
  // Starts a battle by hand at stage 7, whose 3.8 s gap puts the attack pose at 1.8 s, between the
  // checks at 1.75 s and 1.85 s.
  boss->bossStage = 7;
  boss->reset = false;
  boss->bossBattleMode = true;
  seconds(1.75);
  EXPECT_FALSE(move->attackMode);
  seconds(0.1);
  EXPECT_TRUE(move->attackMode);  // 3.8 - 2 s into the gap
  for (int guard = 0; guard < 60 * 30 && boss->punchCount < 4; ++guard) frames(1);
  EXPECT_EQ(boss->punchCount, 4);
  for (auto* p : pool->poolDictionary.at("bossPunch")) p->setActive(false);  // shot down
  seconds(3.5 + 1.7);  // the rest of the next gap (the fourth came 0.3 s into it), then two quiet seconds
  // The battle is due to end 3.5 + 2 = 5.5 s after the punches went: at 5.2 s it still runs, at
  // 5.7 s it is over.
  EXPECT_TRUE(boss->bossBattleMode);
  seconds(0.5);
  EXPECT_FALSE(boss->bossBattleMode);
  EXPECT_TRUE(boss->reset);
  EXPECT_EQ(boss->punchCount, 0);
}

TEST_F(Boss, AfterTheSeventhStageHitsAreIgnoredAndTheEndBegins) {
  untilOut();
  boss->bossStage = 7;
  boss->HitByRay(stageHealth() + 1);
  frames(2);
  EXPECT_EQ(boss->bossStage, scr_BigBoss_main::kDefeated);
  EXPECT_TRUE(boss->theEndAnimation);
  const std::vector<float> healths = boss->bossHealth;
  const float shown = boss->scrBossHealth->healthPercentage;
  // Made hurtable by hand, so that only the defeated stage can turn the next hit away.
  boss->bossSafe = false;
  boss->HitByRay(3);
  frames(1);
  EXPECT_EQ(boss->bossHealth, healths);
  EXPECT_FLOAT_EQ(boss->scrBossHealth->healthPercentage, shown);
}

// Each stage shot down as soon as the boss is out: it hides and returns seven times, then its end
// animation plays out and wins the night.
TEST_F(Boss, SevenStagesLostInTurnEndInTheWonNight) {
  // One hit of 1 now takes a stage to -0.5, past the zero at which it would still stand.
  for (float& h : boss->bossHealth) h = 0.5f;
  std::vector<int> stagesSeen;
  for (int guard = 0; guard < 60 * 200 && !scr_sceneManager::won; ++guard) {
    if (!boss->bossSafe && boss->bossStage <= 7) boss->HitByRay(1);
    frames(1);
    // A stage is noted only when it changes, so one skipped or gone back to would break the
    // expected run from 1 to 8.
    if (stagesSeen.empty() || stagesSeen.back() != boss->bossStage) stagesSeen.push_back(boss->bossStage);
  }
  EXPECT_EQ(stagesSeen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(scr_sceneManager::won);
  EXPECT_FALSE(scr_sceneManager::interactionOn);
  EXPECT_FLOAT_EQ(eng::Time::scale(), 1);
  EXPECT_TRUE(move->endMove);
}

TEST(BossHealthBar, SpriteAndDots) {
  struct Case {
    float percentage;
    int sprite;
  } cases[] = {{100, 16}, {94.2f, 15}, {50, 8}, {5.88f, 0}, {2, 0}, {-10, 0}, {130, 16}};
  // The expected sprites fit the percentage of 16 rounded down: 94.2 gives 15.07, so 15, and 5.88
  // gives 0.94, so 0. Values outside 0 to 100 stay on the first or last of the 17 sprites.
  for (const Case& c : cases)
    EXPECT_EQ(scr_bigBossHealthDisplay::spriteFor(c.percentage, 17), c.sprite) << c.percentage;
  for (int s = 0; s < 7; ++s)
    EXPECT_FLOAT_EQ(scr_bigBossHealthDisplay::fullHealth(s), 20.f + 2.f * static_cast<float>(s));
}

}  // namespace
