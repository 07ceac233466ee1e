// The third week's wave tables, walked by feeding counts, its freezer schedules and drop rules.
#include "engine/core/Random.h"
#include "game/waves/NightWalk.h"

namespace {
using walk::kAny;
using waves::Cmp;
// Which list a row uses says which floater spawners must be on, so changing one of these lists
// changes every row that uses it.
const std::vector<std::string> kThree{"spawner1", "spawner2", "spawnerRandom"};
const std::vector<std::string> kFour{"spawner1", "spawner2", "spawnerTop1", "spawnerTop2"};
// Monday's freezer spawners are spelled freezSpanwer1 and freezSpanwer2, so its rows name them
// directly and not through this list.
const std::vector<std::string> kFreezers{"freezSpawner1", "freezSpawner2"};

// The drawn freezer thresholds out of the way, for walking the floater blocks.
void noFreezers(TableNight& n) {
  // Fields are looked up by name and a night without one is skipped: Thursday's schedule uses n1
  // to n4, Friday's n1, n3, n5 and n6. The value 999 is also what the schedule itself leaves in a
  // field once its freezer is sent, so each step looks finished from the start.
  for (const char* f : {"n1", "n2", "n3", "n4", "n5", "n6"})
    if (int* v = eng::fieldByName<int>(&n, f)) *v = 999;
}

// Appends to its own copy of the first list, leaving the shared constants unchanged.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A row holds the counts to feed, the wave and timer expected, and the spawners on; then, where
// needed, false for a check inside a wave and the expected intervals. On Tuesday, 2 from
// freezSpawner1 lead to wave 1 with spawnerRandom on at interval 2. Wave numbers need not rise:
// Thursday goes 1, 4, 2, 3, 5. Thursday and Friday end with noFreezers, since their drawn
// thresholds would otherwise switch on freezer spawners that the rows do not list.
const std::vector<walk::Night> kWeek3{
    {"lss1c_enemySetup",
     3,
     0,
     2,
     {"freezSpanwer1"},
     {{{{"freezSpanwer1", 1}}, 2, 2, {"freezSpanwer2"}},
      {{{"freezSpanwer2", 1}}, 1, 1, {"spawnerRandom", "spawner1"}},
      {{{"spawner1", 6}}, 3, 0, {"spawner1", "spawner2"}},
      {{{"spawner2", 9}}, 4, -1, kThree},
      {{{"spawner2", 14}}, 5, 0, kThree},
      {{{"spawner2", 19}}, 6, 0, kThree},
      {{{"spawner2", 26}}, 7, 0, {}}}},
    {"lss2c_enemySetup",
     4,
     0,
     2,
     kFreezers,
     {{{{"freezSpawner1", 2}}, 1, 1, {"spawnerRandom"}, true, {{"spawnerRandom", 2}}},
      {{{"spawnerRandom", 15}}, 5, 1, kThree, true, {{"spawnerRandom", 3}}},
      {{{"spawner1", 8}}, 2, -4, {"freezSpawner3", "freezSpawner4"}},
      {{{"freezSpawner3", 2}}, 3, 1, {"spawner1", "spawner2"}},
      {{{"spawner2", 15}}, 4, -3, kThree},
      // From here on W5, W2, W3 and W4 pass in one frame after every pause.
      {{{"spawner2", 23}}, 5, 0, plus(kThree, {"freezSpawner3", "freezSpawner4"})}}},
    {"lss3c_enemySetup",
     4,
     0,
     2,
     kFreezers,
     {{{{"freezSpawner1", 2}}, 1, 3, {"spawnerRandom", "spawnerTop1"}},
      {{{"spawnerRandom", 15}}, 2, -3, {"freezSpawner3", "freezSpawner4"}},
      {{{"freezSpawner3", 2}}, 3, 3, {"spawner1", "spawnerTop1", "spawnerTop2"}},
      {{{"spawner1", 9}}, 5, 0, kFour},  // W4 passes in the same frame
      {{{"spawner1", 19}}, 6, -3, {}}}},
    {"lss4c_enemySetup",
     4,
     0,
     2,
     {"spawnerRandom"},
     {{{{"spawnerRandom", 15}}, 1, 0, {"spawner1", "spawner2"}},
      {{{"spawner1", 10}}, 4, -3, kFour},
      {{{"spawner1", 17}}, 2, -3, {"spawner1", "spawner2", "spawnerTop2"}},
      {{{"spawner1", 25}}, 3, -2, kFour},
      {{{"spawner1", 33}}, 5, 0, {}}},
     noFreezers},
    {"lss5c_enemySetup",
     4,
     0,
     2,
     {"spawnerRandom"},
     {{{{"spawnerRandom", 20}}, 1, 0, {"spawner1", "spawner2"}},
      {{{"spawner1", 15}}, 3, -2, kFour},
      {{{"spawner1", 36}}, 5, 0, kFour}},  // W5, W2 and W3 pass in one frame after every pause
     noFreezers},
    {"lss6c_enemySetup",
     4,
     -1,
     2,
     kFreezers,
     {{{{"freezSpawner1", 2}}, 0, 0, kFreezers},
      {{{"freezSpawner2", 2}}, 1, 0, {"spawnerRandom"}},
      {{{"spawnerRandom", 10}}, 2, -4, {"spawner1", "spawner2"}},
      {{{"spawner1", 15}}, 3, -6, plus(kFour, kFreezers)},
      {{{"freezSpawner1", 3}}, 3, kAny, plus(kFour, kFreezers), false},
      {{{"freezSpawner1", 4}}, 3, kAny, kFour, false},
      {{{"spawner1", 35}}, 4, 0, {}}}},
    {"lss7c_enemySetup",
     4,
     -1,
     2,
     {"freezSpawner1"},
     {{{{"freezSpawner1", 1}}, 1, -2, {"spawnerRandom", "crawlerSpawner1", "crawlerSpawner2"}},
      {{{"crawlerSpawner1", 2}}, 1, kAny, {"spawnerRandom"}, false},
      {{{"spawnerRandom", 7}}, 2, -2, {"freezSpawner2"}},
      {{{"freezSpawner2", 1}}, 3, 0, {"spawner1", "spawner2", "crawlerSpawner1", "crawlerSpawner2"}},
      {{{"crawlerSpawner2", 2}}, 3, kAny, {"spawner1", "spawner2"}, false},
      {{{"spawner1", 10}},
       4,
       -3,
       {"spawner1", "spawner2", "spawnerRandom", "crawlerSpawner1", "crawlerSpawner2"}},
      {{{"crawlerSpawner1", 6}}, 4, kAny, kThree, false},
      {{{"spawner1", 19}}, 5, -4, kFreezers},
      {{{"freezSpawner1", 3}}, 6, -6, kThree},
      {{{"spawner1", 29}}, 7, -3, {}}}},
};
}  // namespace

using WeekThree = NightWalk;

TEST_F(WeekThree, EveryNightWalksItsWaveTable) {
  // Each night is walked from its own start, with the optional last entry of its table applied to
  // that night alone.
  for (const walk::Night& n : kWeek3) walkNight(n);
}

// Thursday and Friday draw four floater counts for their freezers; each sends its spawner until
// the freezers pass its count, then never again.
TEST_F(WeekThree, FreezerSchedulesDrawTheirCountsAndSendOneFreezerEach) {
  // One drawn threshold: the field that holds it, the smallest and largest value it may take, both
  // included, and the spawner it switches on.
  struct Step {
    const char* field;
    int lo, hi;
    const char* spawner;
  };
  struct Case {
    const char* type;
    std::vector<Step> steps;
  };
  // Within a night the ranges rise and never overlap, as with 3 to 7, 9 to 11, 13 to 19 and 20 to
  // 26. The steps can thus be played in order with a floater count that never has to go down.
  const std::vector<Case> cases{
      {"lss4c_enemySetup",
       {{"n1", 3, 7, "freezSpawner1"},
        {"n2", 9, 11, "freezSpawner2"},
        {"n3", 13, 19, "freezSpawner2"},
        {"n4", 20, 26, "freezSpawner1"}}},
      {"lss5c_enemySetup",
       {{"n1", 7, 9, "freezSpawner1"},
        {"n3", 15, 19, "freezSpawner2"},
        {"n5", 28, 39, "freezSpawner1"},
        {"n6", 44, 47, "freezSpawner2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The starting values lie outside every range, above for lo and below for hi, so the first
    // draw replaces both.
    std::vector<int> lo(c.steps.size(), 999), hi(c.steps.size(), 0);
    // Fixed seeds give the same draws on every run. The widest range, 28 to 39, has 12 values, so
    // 60 seeds offer about five draws for each if they fall evenly.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      clearWorld();
      // Seeded before the night is built and started, so that any draw made from there on depends
      // on this seed alone.
      eng::Random::seed(seed);
      TableNight& night = build(c.type);
      start();
      toWaveStage(night);
      int freezers = 0;
      // A raised count can also end a wave and begin a pause, so after its frame the night is
      // brought back to the wave stage before anything is checked.
      auto stage = [&] {  // one frame, then on to the next frame of the wave stage
        frames(1);
        toWaveStage(night);
      };
      for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        // A reference into the running night, not a copy: the check for 999 further down reads
        // what the schedule has written since.
        int& n = *eng::fieldByName<int>(&night, s.field);
        lo[i] = std::min(lo[i], n);
        hi[i] = std::max(hi[i], n);
        // Keeps the drawn value, because the field is overwritten once the freezer is sent.
        const int at = n;
        // For a draw of 5, a count of 4 must leave the spawner off and 5 must switch it on. The
        // pair fixes the threshold exactly.
        spawned("spawner1") = at - 1;
        stage();
        ASSERT_FALSE(on(s.spawner)) << s.field << " one short";
        spawned("spawner1") = at;
        stage();
        ASSERT_TRUE(on(s.spawner)) << s.field << " reached";
        // Added to and not set, because a spawner can serve two steps: on Thursday freezSpawner2
        // answers both n2 and n3.
        spawned(s.spawner) += 1;
        ++freezers;
        frames(1);  // the schedule sees the freezer in the frame it switches it off
        ASSERT_FALSE(on(s.spawner)) << s.field << " sent";
        // With 999 in the field the step cannot come again, as the floater counts here reach 47 at
        // most.
        ASSERT_EQ(n, 999);
        // This counter follows freezers from both spawners together, so it rises by one per step,
        // from 1 to 4.
        ASSERT_EQ(night.counter(1), freezers);
      }
    }
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Exact equality on both ends: a draw outside the range fails, and so does an end that never
      // comes up in the 60 seeds.
      EXPECT_EQ(lo[i], c.steps[i].lo) << c.steps[i].field;
      EXPECT_EQ(hi[i], c.steps[i].hi) << c.steps[i].field;
    }
  }
}

TEST_F(WeekThree, DropRules) {
  for (const char* night : {"lss1c_enemySetup", "lss2c_enemySetup", "lss3c_enemySetup", "lss6c_enemySetup"})
    probeDrops(night, walk::cascade("spawner1", 27, Cmp::Gt, 24));
  // 27 from a freezer spawner alone also brings Monday's drop, so its first step does not depend
  // on floaters.
  probeDrops("lss1c_enemySetup", {{{{"freezSpanwer1", 27}}, 2, true}});
  for (const char* night : {"lss4c_enemySetup", "lss5c_enemySetup"}) {
    // Floaters and freezers are added together at the first step: 26 floaters are one short, and a
    // single freezer makes 27. With a budget of 3 the limit lies between 24 and 25.
    probeDrops(night, {{{{"spawner2", 26}}, 2, false},
                       {{{"freezSpawner1", 1}, {"spawner2", 26}}, 2, true},
                       {{{"spawner2", 24}}, 3, false},
                       {{{"spawner2", 25}}, 3, true}});
  }
  // Sunday's three certain drops count floaters only.
  probeDrops("lss7c_enemySetup", {{{{"spawner1", 9}}, 3, false},
                                  {{{"spawner1", 10}}, 3, true},
                                  {{{"freezSpawner1", 10}}, 3, false},
                                  {{{"spawner1", 29}}, 2, false},
                                  {{{"spawner1", 30}}, 2, true},
                                  {{{"spawner1", 49}}, 1, false},
                                  {{{"spawner1", 50}}, 1, true}});
}

// Sunday ends on all three kinds, though its slider shows only floaters and freezers.
TEST_F(WeekThree, SundayIsSpentOnlyWithItsCrawlersToo) {
  TableNight& night = build("lss7c_enemySetup");
  // The totals are reached through the registered type's fields by name, so the test needs no
  // header for this night. The casts rely on the fields being ints.
  const eng::ComponentType* t = eng::ComponentTypes::global().find("lss7c_enemySetup");
  *static_cast<int*>(t->field("totalFloaters")->address(night)) = 36;
  *static_cast<int*>(t->field("totalFreezers")->address(night)) = 4;
  *static_cast<int*>(t->field("totalCrawlers")->address(night)) = 8;
  // The totals are in place before the night starts, so whatever it takes from them at that point
  // already has the test's numbers.
  start();
  spawned("spawner1") = 36;
  spawned("freezSpawner1") = 4;
  // Floaters and freezers are complete, but 7 of 8 crawlers leaves the night one monster short.
  spawned("crawlerSpawner1") = 7;
  frames(2);
  EXPECT_FALSE(night.spent());
  // 36 floaters and 4 freezers make 40. The 7 crawlers are left out, so the slider already shows
  // this value while the night goes on.
  EXPECT_FLOAT_EQ(slider->value, 40);
  // The last crawler comes from another spawner, which shows that the total is taken over the
  // crawler spawners and not from one.
  spawned("crawlerSpawner2") = 1;
  frames(2);
  EXPECT_TRUE(night.spent());
  EXPECT_TRUE(scr_sceneManager::won);
}
