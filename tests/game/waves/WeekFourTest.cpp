// The fourth week's wave tables, walked by feeding counts, and their drop rules.
#include "game/waves/NightWalk.h"

namespace {
using walk::kAny;
using walk::Row;
using waves::Cmp;

// Keeps the order of the ids and does not sort them: sp({5, 1}) gives spiderSpawner5, then
// spiderSpawner1. A new id needs no constant, but a mistyped one still compiles and shows up only
// when the night is walked.
std::vector<std::string> sp(std::initializer_list<int> ids) {
  std::vector<std::string> out;
  for (int i : ids) out.push_back("spiderSpawner" + std::to_string(i));
  return out;
}
// Takes `a` by value, so the temporary from sp() is extended in place and a shared list such as
// kMove is never changed. Names are appended as they come, and a name found in both lists would
// appear twice.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Spider counts fed through the first spawner: (count, wave, timer, on).
Row spiders(int count, int wave, float timer, std::vector<std::string> on,
            std::optional<std::vector<std::string>> inPause = {}) {
  // An absent `inPause` and an empty one are different values. Most rows leave it out and pass
  // nullopt; the first row of lss6d spells out std::vector<std::string>{} to pass a list with no
  // names. A bare {} there would turn into nullopt and lose that difference.
  return Row({{"spiderSpawner1", count}}, wave, timer, std::move(on), true, {}, std::move(inPause));
}
const std::vector<std::string> kF12{"floaterSpawner1", "floaterSpawner2"};
// A one-element list, so that plus() can join it to the spiders. WeekFive has a plain string under
// the same name; the unnamed namespaces keep the two apart.
const std::vector<std::string> kMove{"floaterSpawner_move"};
const std::vector<std::string> kFloaters{"floaterSpawner1", "floaterSpawner2", "floaterSpawner_move"};

// Keep the rows in order of play, because wave numbers do not rise steadily: lss2d goes 5, 14, 6
// at 5, 9 and 13 spiders, and lss3d passes through 99 between 3 and 4. Rows with false at the end
// pin changes inside a wave, often as a pair on both sides of a limit. In wave 5 of lss5d, 5 from
// floaterSpawner_move keep it on and 6 swap it for kF12; then 15 from floaterSpawner1 keep kF12,
// 16 add the moving one, 29 change nothing and 30 leave only spiders.
const std::vector<walk::Night> kWeek4{
    {"lss1d_enemySetup",
     4,
     0,
     1,
     sp({1}),
     {spiders(1, 1, 1, sp({2})), spiders(2, 2, 1, sp({3})), spiders(3, 3, 1, sp({4})),
      spiders(4, 4, 0, sp({1, 4})), spiders(6, 5, 2, sp({2, 3})), spiders(8, 6, 1, sp({1, 2, 3})),
      spiders(11, 7, 2, sp({2, 3, 4})), spiders(14, 8, 0, sp({2, 3, 4})), spiders(17, 9, 2, sp({1, 2, 3})),
      spiders(20, 10, 0, {})}},
    {"lss2d_enemySetup",
     4,
     0,
     1,
     sp({1}),
     {spiders(1, 1, 1, sp({2})), spiders(2, 2, 2, sp({3})), spiders(3, 3, 3, sp({4})),
      spiders(4, 4, 3, sp({5})), spiders(5, 5, -1, sp({1, 2, 4, 5})), spiders(9, 14, -3, sp({1, 2, 4, 5})),
      spiders(13, 6, 0, sp({5})), spiders(14, 7, 1, sp({4})), spiders(15, 8, 1, sp({3})),
      spiders(16, 9, 1, sp({2})), spiders(17, 10, 1, sp({1})), spiders(18, 11, -1, sp({1, 2, 3, 4, 5})),
      spiders(23, 12, 1, sp({1, 2, 3, 4, 5})), spiders(28, 13, -4, {})}},
    {"lss3d_enemySetup",
     4,
     0,
     1,
     sp({5, 6}),
     {spiders(2, 1, 1, sp({4})), spiders(3, 2, 1, sp({1, 3})), spiders(5, 3, 2, sp({2})),
      spiders(6, 99, 2, sp({1, 3, 5, 6, 7})), spiders(11, 4, -8, sp({5, 6})), spiders(13, 5, 2, sp({1, 3})),
      spiders(15, 6, 2, sp({7, 8})), spiders(17, 7, -4, sp({1, 3, 5, 6, 7})),
      spiders(22, 8, -1, sp({1, 2, 4, 5, 6})), spiders(27, 9, 1, {})}},
    {"lss4d_enemySetup",
     4,
     0,
     1,
     sp({1, 2}),
     {spiders(2, 1, 1, sp({1, 2, 3, 4})), spiders(6, 7, 2, sp({1, 4})),
      spiders(9, 2, 2, plus(sp({2, 3}), kMove)),
      Row({{"spiderSpawner1", 10}}, 2, kAny, plus(sp({2, 3}), kMove), false),
      Row({{"floaterSpawner_move", 6}}, 3, -1, sp({1, 4})), spiders(12, 4, 0, plus(sp({1, 4}), kF12)),
      Row({{"spiderSpawner1", 14}}, 4, kAny, plus(sp({1, 4}), kF12), false),
      Row({{"floaterSpawner1", 6}}, 5, 2, plus(sp({2, 3}), kF12)),
      Row({{"floaterSpawner1", 12}}, 5, kAny, plus(sp({2, 3}), kF12), false),
      Row({{"spiderSpawner1", 18}}, 6, 1, {})}},
    {"lss5d_enemySetup",
     4,
     0,
     2,
     sp({1, 2}),
     {spiders(2, 1, 2, sp({2, 3})), spiders(4, 2, 2, sp({3, 4})),
      spiders(6, 3, 2, plus(sp({4, 5}), kMove), kMove), spiders(8, 5, -1, plus(sp({1, 2, 4, 5}), kMove)),
      Row({{"floaterSpawner_move", 5}}, 5, kAny, plus(sp({1, 2, 4, 5}), kMove), false),
      Row({{"floaterSpawner_move", 6}}, 5, kAny, plus(sp({1, 2, 4, 5}), kF12), false),
      Row({{"floaterSpawner1", 15}}, 5, kAny, plus(sp({1, 2, 4, 5}), kF12), false),
      Row({{"floaterSpawner1", 16}}, 5, kAny, plus(sp({1, 2, 4, 5}), kFloaters), false),
      Row({{"floaterSpawner1", 29}}, 5, kAny, plus(sp({1, 2, 4, 5}), kFloaters), false),
      Row({{"floaterSpawner1", 30}}, 5, kAny, sp({1, 2, 4, 5}), false), spiders(14, 6, -10, sp({5, 1})),
      spiders(16, 7, 1, sp({4, 2})), spiders(18, 8, 1, sp({3})), spiders(20, 9, 1, sp({2, 4})),
      spiders(22, 10, 1, sp({1, 5})), spiders(24, 11, 1, {})}},
    {"lss6d_enemySetup",
     4,
     0,
     2,
     sp({5, 6}),
     {spiders(4, 1, 1, plus(sp({4}), kMove), std::vector<std::string>{}),
      spiders(6, 2, 0, plus(sp({1, 3}), kMove)), spiders(10, 3, 1, plus(sp({2}), kMove), kMove),
      Row({{"floaterSpawner_move", 9}}, 3, kAny, plus(sp({2}), kMove), false),
      Row({{"floaterSpawner_move", 10}}, 3, kAny, plus(sp({2}), kF12), false),
      Row({{"floaterSpawner_move", 19}}, 3, kAny, plus(sp({2}), kF12), false),
      Row({{"floaterSpawner_move", 20}}, 3, kAny, plus(sp({2}), kMove), false),
      Row({{"floaterSpawner_move", 29}}, 3, kAny, plus(sp({2}), kMove), false),
      Row({{"floaterSpawner_move", 30}}, 3, kAny, sp({2}), false), spiders(12, 4, 0, sp({5, 6, 2})),
      spiders(16, 5, 1, sp({1, 3, 4})), spiders(22, 6, 1, sp({7, 8})),
      spiders(26, 7, -2, sp({1, 3, 5, 6, 7})), spiders(33, 8, -5, sp({1, 3, 5, 6, 7})),
      spiders(40, 9, 1, {})}},
    {"lss7d_enemySetup",
     4,
     0,
     1,
     sp({1, 6}),
     {spiders(4, 1, 2, sp({4})), spiders(5, 2, 2, sp({5, 3})), spiders(9, 3, 2, plus(sp({2}), kF12), kF12),
      spiders(10, 4, -3, plus(sp({2, 6}), kF12)),
      Row({{"floaterSpawner1", 7}}, 4, kAny, plus(sp({2, 6}), kF12), false),
      Row({{"floaterSpawner1", 8}}, 4, kAny, plus(sp({2, 6}), kMove), false),
      Row({{"floaterSpawner1", 19}}, 4, kAny, plus(sp({2, 6}), kMove), false),
      Row({{"floaterSpawner1", 20}}, 4, kAny, sp({2, 6}), false), spiders(12, 5, 2, sp({1, 3})),
      spiders(14, 6, 2, sp({1, 8})), spiders(16, 7, -2, sp({7, 3, 5})), spiders(20, 8, 1, sp({3, 7})),
      spiders(24, 9, 1, {})}},
};
}  // namespace

using WeekFour = NightWalk;

TEST_F(WeekFour, EveryNightWalksItsWaveTable) {
  // All the nights run in one fixture object, since gtest builds it once per test and not once per
  // loop pass. Whatever walkNight leaves in the fixture is there when the next night begins.
  for (const walk::Night& n : kWeek4) walkNight(n);
}

TEST_F(WeekFour, DropRulesCountSpidersOnly) {
  probeDrops("lss1d_enemySetup", walk::cascade("spiderSpawner1", 27, Cmp::Gt, 24));
  // The wave table feeds its spiders through spiderSpawner1 alone. This probe and the next use
  // spawners 2 and 8, so the drop count is also tried through other spider spawners of those
  // nights.
  probeDrops("lss2d_enemySetup", walk::cascade("spiderSpawner2", 27, Cmp::Gt, 24));
  probeDrops("lss3d_enemySetup", walk::cascade("spiderSpawner8", 27, Cmp::Gt, 24));
  // These four nights mix floaters with spiders, so floaterSpawner1 is handed over as the other
  // kind. The three nights above have only spiders in their tables and leave that argument out.
  for (const char* night : {"lss4d_enemySetup", "lss5d_enemySetup", "lss6d_enemySetup", "lss7d_enemySetup"})
    probeDrops(night, walk::cascade("spiderSpawner1", 27, Cmp::Gt, 24, "floaterSpawner1"));
}
