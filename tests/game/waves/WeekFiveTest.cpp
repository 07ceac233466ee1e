// The fifth week's wave tables, walked by feeding counts, and their drop rules.
#include "game/waves/NightWalk.h"

namespace {
using walk::kAny;
using walk::Row;
using waves::Cmp;

// The tables below copy these strings during start-up, and objects in one file are initialised in
// the order they are defined, so the names must stay above kWeek5.
const std::string kPlane = "spawner_plane", kC1 = "crawlerSpawn1", kC2 = "crawlerSpawn2";
const std::string kF1 = "floatSpawner1", kF2 = "floatSpawner2", kMove = "floatSpawnerMove";
// Counts fed through one spawner of each kind: (planes) or (floaters, crawlers).
Row planes(int p, int wave, float timer, std::vector<std::string> on) {
  return Row({{kPlane, p}}, wave, timer, std::move(on));
}
Row crawlers(int c, int wave, float timer, std::vector<std::string> on) {
  return Row({{kC1, c}}, wave, timer, std::move(on));
}
// Feeds both kinds in one row, so a table can hold one count still and raise the other. The rows
// that pass false for `edge` also use kAny and repeat the wave of the row before them.
Row fc(int f, int c, int wave, float timer, std::vector<std::string> on, bool edge = true) {
  return Row({{kF1, f}, {kC1, c}}, wave, timer, std::move(on), edge);
}
Row floaters(int f, int wave, float timer, std::vector<std::string> on) {
  return Row({{kF1, f}}, wave, timer, std::move(on));
}

// Rows follow the order of play, not the wave number: lss5e goes to wave 5 first and then to wave
// 1. Its later rows part the two counts: 16 floaters with 9 crawlers leave only kC2 on and stay in
// wave 1, and the tenth crawler, with floaters still at 16, brings wave 2. In lss2e the third
// plane takes kPlane off the list while wave 6 goes on. Each night ends on an empty list.
const std::vector<walk::Night> kWeek5{
    {"lss1e_enemySetup", 4, 0, 1, {kPlane}, {planes(1, 1, -5, {kPlane}), planes(2, 2, 0, {})}},
    {"lss2e_enemySetup",
     4,
     0,
     2,
     {kPlane},
     {planes(1, 1, -2, {kC1}), crawlers(4, 2, 0, {kC2}), crawlers(8, 3, 0, {kPlane}),
      planes(2, 4, 0, {kC1, kC2}), crawlers(10, 5, -1, {kC1, kC2}), crawlers(12, 6, -1, {kPlane, kC1, kC2}),
      planes(3, 6, kAny, {kC1, kC2}), crawlers(14, 7, -1, {})}},
    {"lss3e_enemySetup",
     4,
     0,
     2,
     {kPlane},
     {planes(1, 1, -2, {kC1, kC2}), crawlers(4, 2, -2, {kC1, kC2}), crawlers(8, 3, 0, {kPlane}),
      planes(3, 4, 0, {kC1, kC2}), crawlers(10, 5, -2, {kC1, kC2}), crawlers(12, 6, -2, {kC1, kC2}),
      crawlers(14, 7, -2, {kC1, kC2}), crawlers(16, 8, -2, {kC1, kC2}), crawlers(18, 9, -2, {kC1, kC2}),
      crawlers(20, 10, -2, {})}},
    {"lss4e_enemySetup",
     3,
     0,
     2,
     {kMove},
     {floaters(3, 1, -1, {kF1, kF2}), floaters(9, 2, -2, {kF1, kF2, kMove}),
      floaters(14, 3, -3, {kF2, kMove}), floaters(20, 4, -3, {kF1, kF2, kMove}), floaters(27, 5, 0, {})}},
    {"lss5e_enemySetup",
     4,
     0,
     2,
     {kMove, kC1},
     {fc(5, 3, 5, 1, {kF1, kF2, kMove, kC1, kC2}), fc(9, 6, 1, -4, {kF1, kF2, kC2}),
      fc(16, 9, 1, kAny, {kC2}, false), fc(16, 10, 2, 0, {kF1, kF2, kMove, kC1, kC2}), fc(23, 15, 3, 0, {})}},
    {"lss6e_enemySetup",
     4,
     0,
     2,
     {kMove, kC1},
     {fc(3, 3, 1, -1, {kF1, kF2, kC2}), fc(8, 6, 2, 0, {kF1, kMove, kC1, kC2}),
      fc(20, 17, 2, kAny, {kC1, kC2}, false), fc(20, 18, 3, 0, {})}},
    {"lss7e_enemySetup",
     4,
     0,
     3,
     {kMove, kC1},
     {fc(3, 2, 1, -2, {kMove, kC2}), fc(6, 3, 1, kAny, {kMove, kC2}, false), fc(7, 4, 2, 0, {kPlane}),
      planes(1, 3, -22, {kMove, kC1, kC2}), fc(12, 10, 3, 0, {})}},
};
}  // namespace

using WeekFive = NightWalk;

// The alias gives the suite its own name. WeekFour has a test of the same name, and gtest builds
// the test class name from both parts.
TEST_F(WeekFive, EveryNightWalksItsWaveTable) {
  for (const walk::Night& n : kWeek5) walkNight(n);
}

TEST_F(WeekFive, DropRulesCountPlanesOrFloatersOnly) {
  probeDrops("lss1e_enemySetup", walk::cascade(kPlane, 27, Cmp::Gt, 24));
  // These nights also run crawlers, so kC1 goes in as the spawner of the other kind; lss1e above
  // has planes alone and passes none.
  for (const char* night : {"lss2e_enemySetup", "lss3e_enemySetup"})
    probeDrops(night, walk::cascade(kPlane, 27, Cmp::Gt, 24, kC1));
  for (const char* night : {"lss4e_enemySetup", "lss5e_enemySetup", "lss6e_enemySetup"})
    probeDrops(night, walk::cascade(kF1, 27, Cmp::Gt, 24, kC1));
  probeDrops("lss7e_enemySetup", walk::cascade(kF1, 27, Cmp::Gt, 24, kPlane));
}
