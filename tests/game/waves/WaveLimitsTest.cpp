// The limits the later nights' waves switch at, and the random draws of the drop and roaming
// steps, each tried on both sides: one off in a limit does not show while walking a night, but it
// can leave a spawner off that the wave's advance waits for, and the night never ends.
#include <cstdint>
#include <optional>

#include "game/monsters/scr_BigBoss_main.h"
#include "game/waves/NightWalk.h"
#include "game/waves/lss1h_enemySetup.h"

namespace {
using Counts = std::vector<std::pair<std::string, int>>;
using Names = std::vector<std::string>;

// One frame of a night in a chosen wave: it is the first of a wave stage after a pause (`warm`:
// the second, the first having run with no monster sent), with these counters and these spawners
// switched on before it, and these draws coming next from the generator. Then the spawners in
// `on` must be on and those in `off` off (with `inPause`, after one more frame in a pause),
// and the wave, the timer, the drop, the budget and the roaming spawner as given.
struct Edge {
  const char* night;
  int wave;  // the boss night: the boss's stage
  Counts counts;
  Names on = {}, off = {};
  std::optional<std::pair<int, float>> next = {};  // wave and timer (walk::kAny: any) after the frame
  bool warm = false;
  bool inPause = false;
  Names onBefore = {};
  int budget = 0;
  std::vector<int> draws = {};
  std::optional<int> dropAt = {};  // 0: no drop, 1: powerSpawner1, 2: powerSpawner2
  std::optional<int> budgetAfter = {};
  std::optional<std::pair<std::string, std::string>> roamsTo = {};  // spawner, the anchor whose x it takes
};

}  // namespace

class WaveLimits : public NightWalk {
 protected:
  // Seeds the generator so that its next whole numbers from 0..9 are `draws`.
  static void seedDraws(const std::vector<int>& draws) {
    for (uint64_t seed = 1; seed < 1000000; ++seed) {
      eng::Random::seed(seed);
      bool all = true;
      for (int d : draws) all = all && eng::Random::range(0, 10) == d;
      if (all) {
        eng::Random::seed(seed);
        return;
      }
    }
    ADD_FAILURE() << "no seed gives those draws";
  }

  void check(const Edge& e) {
    clearWorld();
    TableNight& night = build(e.night, e.budget);
    // Every spawner at its own x, so a roaming spawner shows which anchor it followed.
    float x = 1;
    for (auto& [name, o] : objects) o->transform().setPosition({x++, 3, 0});
    if (auto* boss = dynamic_cast<lss1h_enemySetup*>(&night)) {
      boss->bigBossMain = &boss_;
      boss_.bossStage = e.wave;
      boss_.bossBattleMode = boss_.bigBossHurt = false;
      boss_.reset = true;  // the stage re-arms at its first wave stage
    } else {
      night.wave = e.wave;
    }
    start();
    while (night.timer() + kFrame <= night.threshold()) frames(1);
    if (e.warm) frames(1);
    set(e.counts);
    for (const std::string& n : e.onBefore) objects.at(n)->setActive(true);
    if (!e.draws.empty()) seedDraws(e.draws);
    frames(1);
    ASSERT_TRUE(night.inWaveStage());
    if (e.next) {
      EXPECT_EQ(night.wave, e.next->first);
      if (e.next->second == e.next->second) {
        EXPECT_FLOAT_EQ(night.timer(), e.next->second);
      }
    }
    if (e.dropAt) {
      EXPECT_EQ(drop1->activeSelf() ? 1 : drop2->activeSelf() ? 2 : 0, *e.dropAt) << "drop point";
    }
    if (e.budgetAfter) {
      EXPECT_EQ(night.powerUpCount, *e.budgetAfter);
    }
    if (e.roamsTo) {
      EXPECT_FLOAT_EQ(objects.at(e.roamsTo->first)->transform().position().x,
                      objects.at(e.roamsTo->second)->transform().position().x)
          << e.roamsTo->first << " follows " << e.roamsTo->second;
    }
    if (e.inPause) {
      *static_cast<float*>(eng::ComponentTypes::global().find(e.night)->field("timePause")->address(night)) =
          0;
      frames(1);
      ASSERT_FALSE(night.inWaveStage());
    }
    for (const std::string& n : e.on) EXPECT_TRUE(on(n)) << n << " should be on";
    for (const std::string& n : e.off) EXPECT_FALSE(on(n)) << n << " should be off";
  }

  void checkAll(const std::vector<Edge>& edges) {
    int i = 0;
    for (const Edge& e : edges) {
      SCOPED_TRACE(std::string(e.night) + " row " + std::to_string(i++));
      check(e);
    }
  }

  scr_BigBoss_main boss_;
};

namespace {
const std::string kS1 = "spawner1", kS2 = "spawner2", kS3 = "spawner3";
const std::string kC1 = "crawlerSpawn1", kC2 = "crawlerSpawn2", kC3 = "crawlerSpawn3", kC4 = "crawlerSpawn4";
const std::string kFMove = "floatSpawnerMove", kFS1 = "floatSpawner1";
const std::string kSpMove = "spiderSpawnerMove", kSp1 = "spiderSpawner1", kSp2 = "spiderSpawner2";
const Names kSpiderTrio{kSp1, kSp2, kSpMove};
const Names k13{kC1, kC3}, k24{kC2, kC4};
}  // namespace

TEST_F(WaveLimits, SpawnersSwitchAtTheirLimitsWithinAWave) {
  const Names c6{kC1, kC2, kC4, "crawlerSpawn7", "crawlerSpawn8"}, f6{kS1, kS2, "spawner7"};
  const Names allFloaters{kS1, kS2, kS3, "spawner4", "spawner5", "spawner6", "spawner7"};
  const Names cPair{"crawlerSpawner1", "crawlerSpawner2"}, cThree{kS1, kS2, "spawnerRandom"};
  checkAll({
      // Sunday, week 5, W3: the roaming floater spawner while F < 12, both crawler spawners while C <= 9.
      {"lss7e_enemySetup", 3, {{kFS1, 11}, {kC1, 9}}, {kFMove, kC1, kC2}},
      {"lss7e_enemySetup", 3, {{kFS1, 12}, {kC1, 9}}, {kC1, kC2}, {kFMove}},
      {"lss7e_enemySetup", 3, {{kFS1, 11}, {kC1, 10}}, {kFMove}, {kC1, kC2}},
      {"lss7e_enemySetup", 3, {{kFS1, 12}, {kC1, 10}}, {}, {kFMove, kC1, kC2}, std::pair{3, 0.f}},
      // Sunday, week 2, W6: its crawlers while C < 28, with spawner1, 2, 7 while F <= 28; from
      // C = 28 all seven floater spawners while F < 32.
      {"lss7b_enemySetup",
       6,
       {{kS1, 28}, {kC1, 27}},
       {kC1, kC2, kC4, "crawlerSpawn7", "crawlerSpawn8", kS1, kS2, "spawner7"}},
      {"lss7b_enemySetup", 6, {{kS1, 29}, {kC1, 27}}, c6, f6},
      {"lss7b_enemySetup", 6, {{kS1, 31}, {kC1, 28}}, allFloaters, c6},
      {"lss7b_enemySetup", 6, {{kS1, 32}, {kC1, 28}}, {}, {}, std::pair{7, -1.f}},
      // Sunday, week 3, W4: both crawler spawners while C <= 7.
      {"lss7c_enemySetup",
       4,
       {{"crawlerSpawner1", 7}},
       {"crawlerSpawner1", "crawlerSpawner2", kS1, kS2, "spawnerRandom"}},
      {"lss7c_enemySetup", 4, {{"crawlerSpawner1", 8}}, cThree, cPair},
      {"lss7c_enemySetup", 4, {{kS1, 25}}, cThree, {}, std::pair{4, walk::kAny}},
      {"lss7c_enemySetup", 4, {{kS1, 26}}, {}, {}, std::pair{5, -4.f}},
      // Sunday, week 7, W3: spawner3 while F < 10, crawlerSpawn2 and 4 while C < 14.
      {"lss7g_enemySetup", 3, {{kS1, 9}, {kC1, 13}}, {kS3, kC2, kC4}},
      {"lss7g_enemySetup", 3, {{kS1, 10}, {kC1, 13}}, k24, {kS3}},
      {"lss7g_enemySetup", 3, {{kS1, 9}, {kC1, 14}}, {kS3}, k24, std::pair{4, -6.f}},
      // Sunday, week 6, W1: the roaming floater spawner while F < 6, the spider trio while spiders <= 3.
      {"lss7f_enemySetup", 1, {{kFS1, 5}, {kSp1, 3}}, {kFMove, kSp1, kSp2, kSpMove}},
      {"lss7f_enemySetup", 1, {{kFS1, 6}, {kSp1, 3}}, kSpiderTrio, {kFMove}},
      {"lss7f_enemySetup", 1, {{kFS1, 5}, {kSp1, 4}}, {kFMove}, kSpiderTrio},
      {"lss7f_enemySetup", 1, {{kFS1, 6}, {kSp1, 4}}, {}, {}, std::pair{2, -2.f}},
      // Friday, week 6, W2: the roaming floater spawner while F <= 10, the spider trio while spiders <= 6.
      {"lss5f_enemySetup", 2, {{kFS1, 10}, {kSp1, 6}}, {kFMove, kSp1, kSp2, kSpMove}},
      {"lss5f_enemySetup", 2, {{kFS1, 11}, {kSp1, 6}}, kSpiderTrio, {kFMove}},
      {"lss5f_enemySetup", 2, {{kFS1, 10}, {kSp1, 7}}, {kFMove}, kSpiderTrio},
      {"lss5f_enemySetup", 2, {{kFS1, 11}, {kSp1, 7}}, {}, {}, std::pair{4, -3.f}},
      // Monday, week 7: rule A (wave above 0, box pushers > 3) the roaming floater spawner while
      // F < 7; rule B (wave 4 or above, box pushers > 11) floaters1 and 2 while F <= 6.
      {"lss1g_enemySetup",
       5,
       {{"floaters1", 6}, {"boxPusher1", 12}},
       {"floaters1", "floaters2", "floatersMove"}},
      {"lss1g_enemySetup",
       5,
       {{"floaters1", 7}, {"boxPusher1", 12}},
       {},
       {"floaters1", "floaters2", "floatersMove"}},
      {"lss1g_enemySetup", 5, {{"boxPusher1", 11}}, {"floatersMove"}, {"floaters1", "floaters2"}},
      {"lss1g_enemySetup", 4, {{"boxPusher1", 12}}, {"floaters1", "floaters2"}, {}, std::pair{5, 0.f}},
      {"lss1g_enemySetup", 3, {{"boxPusher1", 12}}, {"floatersMove"}, {"floaters1", "floaters2"}},
      {"lss1g_enemySetup", 1, {{"boxPusher1", 3}}, {}, {"floatersMove"}},
  });
}

// Event lines: each acts only while its counters are inside its bounds.
TEST_F(WaveLimits, EventLinesActOnlyWithinTheirBounds) {
  checkAll({
      // Friday, week 2, W1: C 6 to 8 and F > 9 → 1, 3 on; C 10 to 12 and F > 9 → those off;
      // C 10 to 12 and F > 13 → 2, 4 on; C 14 to 16 and F > 13 → those off; C 14 to 16 and
      // F >= 18 → 1, 3 on; C >= 18 → those off.
      {"lss5b_enemySetup", 1, {{kS1, 10}, {kC1, 5}}, {}, k13},
      {"lss5b_enemySetup", 1, {{kS1, 10}, {kC1, 6}}, k13},
      {"lss5b_enemySetup", 1, {{kS1, 10}, {kC1, 8}}, k13},
      {"lss5b_enemySetup", 1, {{kS1, 10}, {kC1, 9}}, {}, k13},
      {"lss5b_enemySetup", 1, {{kS1, 9}, {kC1, 6}}, {}, k13},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 10}, {kC1, 9}}, .on = k13, .onBefore = k13},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 10}, {kC1, 10}}, .off = k13, .onBefore = k13},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 10}, {kC1, 12}}, .off = k13, .onBefore = k13},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 9}, {kC1, 10}}, .on = k13, .onBefore = k13},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 10}, {kC1, 13}}, .on = k13, .onBefore = k13},
      {"lss5b_enemySetup", 1, {{kS1, 14}, {kC1, 9}}, {}, k24},
      {"lss5b_enemySetup", 1, {{kS1, 14}, {kC1, 10}}, k24},
      {"lss5b_enemySetup", 1, {{kS1, 14}, {kC1, 12}}, k24},
      {"lss5b_enemySetup", 1, {{kS1, 14}, {kC1, 13}}, {}, k24},
      {"lss5b_enemySetup", 1, {{kS1, 13}, {kC1, 10}}, {}, k24},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 14}, {kC1, 13}}, .on = k24, .onBefore = k24},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 14}, {kC1, 14}}, .off = k24, .onBefore = k24},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 14}, {kC1, 16}}, .off = k24, .onBefore = k24},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 13}, {kC1, 14}}, .on = k24, .onBefore = k24},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 14}, {kC1, 17}}, .on = k24, .onBefore = k24},
      {"lss5b_enemySetup", 1, {{kS1, 17}, {kC1, 13}}, {}, k13},
      {"lss5b_enemySetup", 1, {{kS1, 17}, {kC1, 14}}, {}, k13},
      {"lss5b_enemySetup", 1, {{kS1, 18}, {kC1, 14}}, k13, {}, std::pair{1, walk::kAny}},
      {"lss5b_enemySetup", 1, {{kS1, 18}, {kC1, 16}}, k13},
      {"lss5b_enemySetup", 1, {{kS1, 18}, {kC1, 17}}, {}, k13},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 17}, {kC1, 17}}, .on = k13, .onBefore = k13},
      {.night = "lss5b_enemySetup", .wave = 1, .counts = {{kS1, 17}, {kC1, 18}}, .off = k13, .onBefore = k13},
      {"lss5b_enemySetup", 1, {{kS1, 18}, {kC1, 18}}, {}, {}, std::pair{2, 2.f}},
      // Friday, week 7, W0: F > 5 → spawner3 off, else on. C < 2 and F > 1 → 1, 3 on; C == 2 and
      // F > 1 → those off; C 2 to 3 and F > 3 → 2, 4 on; C == 4 and F > 3 → those off; C 4 to 5
      // and F >= 6 → 1, 3 on; C >= 6 and F >= 6 → those off, done; F > 5 and done → W1, r −4.
      {"lss5g_enemySetup", 0, {{kS1, 5}}, {kS3}},
      {"lss5g_enemySetup", 0, {{kS1, 6}}, {}, {kS3}},
      {"lss5g_enemySetup", 0, {{kS1, 2}, {kC1, 1}}, k13},
      {"lss5g_enemySetup", 0, {{kS1, 2}, {kC1, 2}}, {}, k13},
      {"lss5g_enemySetup", 0, {{kS1, 1}, {kC1, 1}}, {}, k13},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 2}, {kC1, 1}}, .on = k13, .onBefore = k13},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 2}, {kC1, 2}}, .off = k13, .onBefore = k13},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 2}, {kC1, 3}}, .on = k13, .onBefore = k13},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 1}, {kC1, 2}}, .on = k13, .onBefore = k13},
      {"lss5g_enemySetup", 0, {{kS1, 4}, {kC1, 1}}, {}, k24},
      {"lss5g_enemySetup", 0, {{kS1, 4}, {kC1, 2}}, k24},
      {"lss5g_enemySetup", 0, {{kS1, 4}, {kC1, 3}}, k24},
      {"lss5g_enemySetup", 0, {{kS1, 4}, {kC1, 4}}, {}, k24},
      {"lss5g_enemySetup", 0, {{kS1, 3}, {kC1, 2}}, {}, k24},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 4}, {kC1, 3}}, .on = k24, .onBefore = k24},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 4}, {kC1, 4}}, .off = k24, .onBefore = k24},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 4}, {kC1, 5}}, .on = k24, .onBefore = k24},
      {.night = "lss5g_enemySetup", .wave = 0, .counts = {{kS1, 3}, {kC1, 4}}, .on = k24, .onBefore = k24},
      {"lss5g_enemySetup", 0, {{kS1, 6}, {kC1, 3}}, {}, k13},
      {"lss5g_enemySetup", 0, {{kS1, 6}, {kC1, 4}}, k13},
      {"lss5g_enemySetup", 0, {{kS1, 6}, {kC1, 5}}, k13},
      {"lss5g_enemySetup", 0, {{kS1, 5}, {kC1, 4}}, {}, k13},
      {.night = "lss5g_enemySetup",
       .wave = 0,
       .counts = {{kS1, 6}, {kC1, 6}},
       .off = k13,
       .next = std::pair{1, -4.f},
       .onBefore = k13},
      {.night = "lss5g_enemySetup",
       .wave = 0,
       .counts = {{kS1, 5}, {kC1, 6}},
       .on = k13,
       .next = std::pair{0, walk::kAny},
       .onBefore = k13},
  });
}

TEST_F(WaveLimits, PausesBlockOrderAndTheFinalNightsPushers) {
  checkAll({
      // Saturday, week 4: every pause switches the spiders off, the floaters only while wave <= 2.
      {.night = "lss6d_enemySetup",
       .wave = 2,
       .counts = {{"floaterSpawner1", 5}},
       .off = {"floaterSpawner_move", kSp1, "spiderSpawner3"},
       .inPause = true},
      {.night = "lss6d_enemySetup",
       .wave = 3,
       .counts = {{"floaterSpawner1", 5}},
       .on = {"floaterSpawner_move"},
       .off = {"spiderSpawner2"},
       .inPause = true},
      // Wednesday, week 6, blocks W1, W0, W3, W2 …: a bag wave's advance is not followed by its
      // floater wave in the same frame, even when that wave's advance already holds.
      {"lss3f_enemySetup", 0, {{"bagSpawner1", 1}, {kFS1, 5}}, {}, {kFMove}, std::pair{1, 3.f}},
      {"lss3f_enemySetup", 2, {{"bagSpawner1", 2}, {kFS1, 10}}, {}, {kFMove}, std::pair{3, 3.f}},
      {"lss3f_enemySetup", 4, {{"bagSpawner1", 4}, {kFS1, 15}}, {}, {kFMove}, std::pair{5, -3.f}},
      {"lss3f_enemySetup", 6, {{"bagSpawner1", 6}, {kFS1, 20}}, {}, {kFMove}, std::pair{7, 3.f}},
      // The final night, stage 7: the bomb pushers while bombs >= 2 and pushers <= 11.
      {.night = "lss1h_enemySetup",
       .wave = 7,
       .counts = {{"bomb1", 2}, {"bombPusher1", 11}},
       .on = {"bombPusher1", "bombPusher2"},
       .warm = true},
      {.night = "lss1h_enemySetup",
       .wave = 7,
       .counts = {{"bomb1", 2}, {"bombPusher1", 12}},
       .off = {"bombPusher1", "bombPusher2"},
       .warm = true},
      {.night = "lss1h_enemySetup",
       .wave = 7,
       .counts = {{"bomb1", 1}, {"bombPusher1", 5}},
       .off = {"bombPusher1", "bombPusher2"},
       .warm = true},
  });
}

// The engine's draws: a cascade's step 1 drops on a draw of 5 or more, its step 2 keeps the count
// on a draw below 3, a drop goes to powerSpawner2 on a draw below 5, and a roaming spawner takes
// the first anchor on a draw below 5 (or, where the night says so, above 4).
TEST_F(WaveLimits, DrawsOnBothSidesOfTheirChances) {
  // Thursday, week 2: the cascade (S == 21, then S > 24) and spawner3 roaming between spawner1
  // (draw above 4) and spawner2.
  const char* t = "lss4b_enemySetup";
  checkAll({
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 21}},
       .budget = 2,
       .draws = {4},
       .dropAt = 0,
       .budgetAfter = 3},
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 21}},
       .budget = 2,
       .draws = {5, 4},
       .dropAt = 2,
       .budgetAfter = 1},
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 21}},
       .budget = 2,
       .draws = {5, 5},
       .dropAt = 1,
       .budgetAfter = 1},
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 20}, {kC1, 1}},
       .budget = 2,
       .draws = {9, 0},
       .dropAt = 2,
       .budgetAfter = 1},
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 20}},
       .budget = 2,
       .draws = {9},
       .dropAt = 0,
       .budgetAfter = 2},
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 25}},
       .budget = 3,
       .draws = {2},
       .dropAt = 0,
       .budgetAfter = 4},
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 25}},
       .budget = 3,
       .draws = {3, 4},
       .dropAt = 2,
       .budgetAfter = 3},
      {.night = t,
       .wave = 0,
       .counts = {{kS1, 24}},
       .budget = 3,
       .draws = {9},
       .dropAt = 0,
       .budgetAfter = 3},
      {.night = t, .wave = 2, .counts = {{kS3, 1}}, .draws = {4}, .roamsTo = std::pair{kS3, kS2}},
      {.night = t, .wave = 2, .counts = {{kS3, 1}}, .draws = {5}, .roamsTo = std::pair{kS3, kS1}},
      // Sunday, week 5: the roaming floater spawner takes floatSpawner2 on a draw below 5.
      {.night = "lss7e_enemySetup",
       .wave = 1,
       .counts = {{kFMove, 1}},
       .draws = {4},
       .roamsTo = std::pair{kFMove, std::string("floatSpawner2")}},
      {.night = "lss7e_enemySetup",
       .wave = 1,
       .counts = {{kFMove, 1}},
       .draws = {5},
       .roamsTo = std::pair{kFMove, kFS1}},
  });
}
