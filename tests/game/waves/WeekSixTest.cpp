// The sixth week's wave tables, walked by feeding counts, and their drop rules.
#include "game/waves/NightWalk.h"

namespace {
using walk::kAny;
using walk::Probe;
using walk::Row;
using waves::Cmp;

// Three kinds of spawner are kept apart by these names, since the nights' waves and drops count
// floaters, bags and spiders separately.
const std::string kF1 = "floatSpawner1", kF2 = "floatSpawner2", kMove = "floatSpawnerMove";
const std::string kB1 = "bagSpawner1", kB2 = "bagSpawner2";
const std::string kS1 = "spiderSpawner1", kS2 = "spiderSpawner2", kSMove = "spiderSpawnerMove";
// The spider spawners are switched on and off together in these tables, so rows use the whole
// list.
const std::vector<std::string> kTrio{kS1, kS2, kSMove};
// The first list is taken by value, so the insert works on a copy and constants such as kTrio stay
// as they are. Nothing is removed, so a name in both lists would appear twice.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// A step that waits for bags alone. The total is fed through bagSpawner1 even where bagSpawner2 is
// the one switched on.
Row bags(int b, int wave, float timer, std::vector<std::string> on) {
  return Row({{kB1, b}}, wave, timer, std::move(on));
}
// The same for floaters, with floatSpawner1 carrying the whole count.
Row floaters(int f, int wave, float timer, std::vector<std::string> on) {
  return Row({{kF1, f}}, wave, timer, std::move(on));
}
// For steps that look at floaters and spiders together. Passing edge as false marks a check inside
// a wave.
Row fs(int f, int s, int wave, float timer, std::vector<std::string> on, bool edge = true) {
  return Row({{kF1, f}, {kS1, s}}, wave, timer, std::move(on), edge);
}
// Fridays and Saturdays differ only in whether a phase's spawner is switched off past its limit.
std::vector<Row> spiderNight(bool offPastLimits) {
  // The two variants part at 11 floaters and 6 spiders: with false floatSpawnerMove is still on,
  // with true it is off. The seventh spider then takes both from wave 2 to 4, where the mover is
  // on again.
  return {fs(3, 3, 1, 2, {kMove}),
          floaters(6, 2, -3, plus({kMove}, kTrio)),
          fs(11, 6, 2, kAny, offPastLimits ? kTrio : plus({kMove}, kTrio), false),
          fs(11, 7, 4, -3, plus({kMove}, kTrio)),
          fs(16, 13, 6, -3, plus({kF1, kF2}, kTrio)),
          fs(22, 18, 6, kAny, {})};
}

// Monday hands over between two bag spawners, one bag at a time: the first bag leads to wave 1
// with bagSpawner2 on, the second to wave 2 with bagSpawner1. Tuesday and Wednesday take turns
// between floaters and bags, and each kind keeps its own running total: on Tuesday 2 floaters, 1
// bag, 4 floaters, 2 bags. Thursday needs only floaters, two more per wave up to 16 and then four
// more.
const std::vector<walk::Night> kWeek6{
    {"lss1f_enemySetup",
     4,
     0,
     2,
     {kB1},
     {bags(1, 1, -10, {kB2}), bags(2, 2, -10, {kB1}), bags(3, 3, -2, {kB2}), bags(4, 4, -8, {kB1}),
      bags(5, 5, 1, {kB2}), bags(6, 6, 1, {})}},
    {"lss2f_enemySetup",
     4,
     0,
     2,
     {kF1},
     {floaters(2, 1, 2, {kB1}), bags(1, 2, -3, {kF2}), floaters(4, 3, 3, {kB2}), bags(2, 4, -3, {kF1}),
      floaters(8, 5, 4, {kB2}), bags(3, 6, -3, {kF2}), floaters(12, 7, 4, {kB1}), bags(4, 8, -3, {kB2}),
      bags(5, 9, 4, {kMove}), floaters(14, 10, 2, {})}},
    {"lss3f_enemySetup",
     4,
     0,
     2,
     {kB1},
     {bags(1, 1, 3, {kMove}), floaters(5, 2, -4, {kB2}), bags(2, 3, 3, {kMove}), floaters(10, 4, -1, {kB1}),
      bags(4, 5, -3, {kMove}), floaters(15, 6, -3, {kB2}), bags(6, 7, 3, {kMove}), floaters(20, 8, 0, {})}},
    {"lss4f_enemySetup",
     3,
     0,
     1,
     {kF1},
     {floaters(2, 1, 2.4f, {kF2}), floaters(4, 2, 2.4f, {kF1}), floaters(6, 3, 2.4f, {kF2}),
      floaters(8, 4, 2.4f, {kF1}), floaters(10, 5, 2.4f, {kF2}), floaters(12, 6, 2.4f, {kF1}),
      floaters(14, 7, 2.4f, {kF2}), floaters(16, 8, -2, {kF1, kMove}), floaters(20, 9, 1, {kF2, kMove}),
      floaters(24, 10, 1, {kF1, kMove}), floaters(28, 11, 1, {kF2, kMove}),
      // From here the four waves pass in one frame after every pause and end back at W8.
      floaters(32, 8, 1, {kF1, kF2, kMove})}},
    {"lss5f_enemySetup", 4, 0, 2, plus({kMove}, kTrio), spiderNight(false)},
    {"lss6f_enemySetup", 4, 0, 2, plus({kMove}, kTrio), spiderNight(true)},
    {"lss7f_enemySetup",
     4,
     0,
     3,
     {kB1},
     {bags(1, 1, -4, plus({kMove}, kTrio)), fs(6, 4, 2, -2, {kB2}), bags(2, 3, -4, plus({kF1, kF2}, kTrio)),
      fs(14, 10, 4, -3, {kB1}), bags(3, 5, -2, plus({kF1, kF2, kMove}, kTrio)), fs(20, 15, 6, 0, {})}},
};
}  // namespace

using WeekSix = NightWalk;

TEST_F(WeekSix, EveryNightWalksItsWaveTable) {
  // The nights do not depend on each other, but the rows within one do: each is reached from the
  // counts of the one before.
  for (const walk::Night& n : kWeek6) walkNight(n);
}

TEST_F(WeekSix, DropRulesCountFloatersOnly) {
  // bagSpawner1 is passed as the spawner of another kind, because these nights' drops are to
  // follow floaters and not bags.
  for (const char* night : {"lss1f_enemySetup", "lss2f_enemySetup", "lss3f_enemySetup"})
    probeDrops(night, walk::cascade(kF1, 27, Cmp::Gt, 24, kB1));
  // Thursday's table has floaters only, so there is no other kind to name.
  probeDrops("lss4f_enemySetup", walk::cascade(kF1, 27, Cmp::Gt, 24));
  // The same two steps again, 27 and then above 24, with spiders as the other kind.
  for (const char* night : {"lss5f_enemySetup", "lss6f_enemySetup"})
    probeDrops(night, walk::cascade(kF1, 27, Cmp::Gt, 24, kS1));
  // Sunday's second step also waits for every bag (the test's totals are 999).
  probeDrops("lss7f_enemySetup", std::vector<Probe>{{{{kF1, 26}}, 2, false},
                                                    {{{kF1, 27}}, 2, true},
                                                    {{{kF1, 25}, {kB1, 998}}, 3, false},
                                                    {{{kF1, 25}, {kB1, 999}}, 3, true},
                                                    {{{kF1, 24}, {kB1, 999}}, 3, false}});
}
