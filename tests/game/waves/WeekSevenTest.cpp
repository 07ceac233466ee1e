// The seventh week's wave tables, walked by feeding counts, and their drop rules.
#include "game/waves/NightWalk.h"

namespace {
using walk::kAny;
using walk::Row;
using waves::Cmp;
using Names = std::vector<std::string>;

// The short names stand for spawner names, used both as keys for the counts fed in and in the
// lists of spawners expected to be on.
const std::string kG1 = "boxGenerator1", kG2 = "boxGenerator2", kP1 = "boxPusher1", kP2 = "boxPusher2";
const std::string kF1 = "floaters1", kF2 = "floaters2", kFMove = "floatersMove";
const std::string kS1 = "spawner1", kS2 = "spawner2", kS3 = "spawner3";
const std::string kC1 = "crawlerSpawn1", kC2 = "crawlerSpawn2", kC3 = "crawlerSpawn3", kC4 = "crawlerSpawn4";

// A row that feeds one spawner's count. Counts are running totals, not additions: boxPusher1 goes
// 4, 8, 12, 16 through Monday. In the tables below, a row with edge false stays in the wave of the
// row before it and checks a change of spawners inside that wave.
Row one(const std::string& spawner, int n, int wave, float timer, Names on, bool edge = true) {
  return Row({{spawner, n}}, wave, timer, std::move(on), edge);
}
// Floaters through spawner1 and crawlers through crawlerSpawn1.
Row fc(int f, int c, int wave, float timer, Names on, bool edge = true, float interval3 = 0) {
  // An interval3 of 0 means the row says nothing about spawner3's interval. Only a positive value
  // adds the pair to be checked.
  std::vector<std::pair<std::string, float>> i;
  if (interval3 > 0) i.push_back({kS3, interval3});
  // Both counts are always given, even when just one has moved since the row before, as from (2,
  // 0) to (2, 2) at the start of Friday.
  return Row({{kS1, f}, {kC1, c}}, wave, timer, std::move(on), edge, i);
}

// Each night lists the spawners on at its start and then its rows in playing order, as every row
// builds on the counts before it. On Monday, one from boxGenerator1 leads to wave 1 with
// boxPusher1 on, then 4 from boxPusher1 lead to wave 2 and add floatersMove. Waves may be skipped:
// Wednesday's step at 4 from boxGenerator1 goes from wave 5 to 7. kAny stands where a row makes no
// claim about the timer.
const std::vector<walk::Night> kWeek7{
    {"lss1g_enemySetup",
     4,
     0,
     2,
     {kG1},
     {one(kG1, 1, 1, 0, {kP1}), one(kP1, 4, 2, 0, {kP1, kFMove}), one(kP1, 8, 3, 0, {kG2, kFMove}),
      one(kG1, 2, 4, 0, {kP2, kFMove}), one(kP1, 12, 5, 0, {kP2, kFMove, kF1, kF2}),
      one(kF1, 7, 5, kAny, {kP2}, false), one(kP1, 16, 6, 0, {})}},
    {"lss2g_enemySetup",
     4,
     0,
     2,
     {kG1},
     {one(kG1, 1, 1, 0, {kP1}), one(kP1, 5, 2, 0, {kP1, kFMove}), one(kP1, 10, 3, -4, {kG2, kFMove}),
      one(kG1, 2, 4, 0, {kP2, kFMove}), one(kP1, 15, 5, 0, {kP2, kFMove, kF1, kF2}),
      one(kF1, 10, 5, kAny, {kP2, kF1, kF2}, false), one(kP1, 20, 6, -4, {kG1, kG2, kF1, kF2}),
      one(kG1, 4, 7, -2, {kP1, kP2, kF1, kF2}), one(kP1, 28, 8, 0, {kP1, kP2, kF1, kF2}),
      one(kF1, 16, 8, kAny, {kP1, kP2}, false), one(kP1, 36, 9, 0, {})}},
    {"lss3g_enemySetup",
     4,
     0,
     2,
     {kG1},
     {one(kG1, 1, 1, 0, {kP1}), one(kP1, 2, 1, kAny, {kP1, kFMove}, false), one(kP1, 5, 2, 2, {kG2, kFMove}),
      one(kG1, 2, 3, 2, {kP1, kP2, kFMove}), one(kP1, 15, 4, 0, {kP2, kFMove}),
      one(kP1, 20, 5, -4, {kG1, kG2, kFMove}), one(kG1, 4, 7, -2, {kP1, kP2, kFMove}),
      one(kF1, 7, 7, kAny, {kP1, kP2}, false), one(kP1, 30, 8, 0, {kP1, kP2}), one(kP1, 40, 9, 0, {})}},
    {"lss5g_enemySetup",
     5,
     0,
     2,
     {kS3},
     {fc(2, 0, 0, kAny, {kS3, kC1, kC3}, false), fc(2, 2, 0, kAny, {kS3}, false),
      fc(4, 2, 0, kAny, {kS3, kC2, kC4}, false), fc(4, 4, 0, kAny, {kS3}, false),
      fc(6, 4, 0, kAny, {kC1, kC3}, false, 4), fc(6, 6, 1, -4, {kS3}, true, 3),
      fc(10, 6, 1, kAny, {kS3, kC1, kC2}, false), fc(10, 9, 1, kAny, {kS3}, false),
      fc(14, 9, 1, kAny, {kS3, kC3, kC4}, false), fc(14, 12, 1, kAny, {kS3}, false),
      fc(18, 12, 1, kAny, {kS3, kC1, kC4}, false), fc(18, 15, 2, -4, {kS3}, true, 1.5f),
      fc(24, 15, 2, kAny, {kS3, kC1, kC3}, false, 4), fc(24, 19, 2, kAny, {kS3, kC2, kC4}, false),
      fc(26, 22, 2, kAny, {kS3, kC1, kC3}, false, 3), fc(32, 26, 3, 0, {})}},
    {"lss6g_enemySetup",
     5,
     0,
     2,
     {kS3, kC1, kC4},
     {fc(4, 0, 0, kAny, {kS1, kS2, kC1, kC4}, false), fc(8, 5, 0, kAny, {kC1, kC4}, false),
      fc(8, 6, 1, 0, {kS3, kC2, kC3}), fc(12, 11, 1, kAny, {kS1, kS2, kC2, kC3}, false),
      fc(18, 12, 2, 0, {kS3, kC3}), fc(24, 16, 2, kAny, {kS1, kS2, kC1, kC2, kC3}, false),
      fc(30, 22, 3, 0, {})}},
    {"lss7g_enemySetup",
     4,
     0,
     3,
     {kC1, kC3, kS3},
     {Row({{kC1, 2}}, 1, -4, {kG2, kS3, kC1}, true, {{kS3, 8.5f}}),
      one(kG1, 1, 1, kAny, {kP2, kS3, kC1}, false),
      Row({{kS1, 4}}, 1, kAny, {kP2, kC1}, false, {{kS3, 4.5f}}), one(kC1, 6, 1, kAny, {kP2}, false),
      one(kP1, 8, 2, -4, {kS3, kC1, kC3}), one(kC1, 10, 3, -2, {kS3, kC2, kC4}),
      one(kC1, 14, 4, -6, {kS3, kC1, kC3}), one(kC1, 18, 5, -2, {kS3, kC2, kC4}),
      fc(18, 23, 5, kAny, {}, false)}},
};
}  // namespace

using WeekSeven = NightWalk;

TEST_F(WeekSeven, EveryNightWalksItsWaveTable) {
  // Rows are fed strictly in table order, so a new row has to go at the point where its counts are
  // reached.
  for (const walk::Night& n : kWeek7) walkNight(n);
}

TEST_F(WeekSeven, DropRules) {
  // These three nights send boxes and floaters, and share one rule: a first step at 27 and a
  // second one above 24. boxPusher1 is passed as a spawner of the other kind.
  for (const char* night : {"lss1g_enemySetup", "lss2g_enemySetup", "lss3g_enemySetup"})
    probeDrops(night, walk::cascade(kF1, 27, Cmp::Gt, 24, kP1));
  // Thursday keeps week 2's Thursday but for its second step.
  probeDrops("lss4g_enemySetup", walk::cascade(kS1, 21, Cmp::Eq, 25));
  // Cmp::Eq 25 holds at exactly 25, while the Cmp::Gt 24 used above goes on holding at 26 and
  // beyond. Swapping them changes the rule although both begin at 25.
  for (const char* night : {"lss5g_enemySetup", "lss6g_enemySetup"})
    probeDrops(night, walk::cascade(kS1, 21, Cmp::Eq, 25));
  // The same steps as Friday and Saturday, with boxPusher1 added because Sunday's table mixes
  // boxes with floaters and crawlers.
  probeDrops("lss7g_enemySetup", walk::cascade(kS1, 21, Cmp::Eq, 25, kP1));
}
