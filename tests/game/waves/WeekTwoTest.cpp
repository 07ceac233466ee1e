// The second week's wave tables, walked by feeding counts, and their drop rules.
#include "game/waves/NightWalk.h"

namespace {
using walk::kAny;
using waves::Cmp;
// For rows in which all four of these crawler spawners are on at once, as late on Tuesday.
const std::vector<std::string> kC14{"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"};
// Used near the end of Sunday, when the crawlers are done and all seven floater spawners remain
// on.
const std::vector<std::string> kF7{"spawner1", "spawner2", "spawner3", "spawner4",
                                   "spawner5", "spawner6", "spawner7"};

// Counts stay from row to row, so a row names only those that change. On Monday, 3 from each
// crawler spawner lead to wave 2 and 5 from each to wave 3. There 7 and 8 make 15 and both
// spawners stay on, while 8 and 8 make 16 and both go off, with the wave still 3. The false rows
// are such checks within a wave. A last list gives intervals: on Friday spawner3 is expected at 3
// in wave 1 and at 1.5 on entering wave 2.
const std::vector<walk::Night> kWeek2{
    {"lss1b_enemySetup",
     3,
     0,
     2,
     {"crawlerSpawn1"},
     {{{{"crawlerSpawn1", 3}}, 1, 0, {"crawlerSpawn2"}},
      {{{"crawlerSpawn2", 3}}, 2, 0, {"crawlerSpawn1", "crawlerSpawn2"}},
      {{{"crawlerSpawn1", 5}, {"crawlerSpawn2", 5}}, 3, -1, {"crawlerSpawn1", "crawlerSpawn2"}},
      {{{"crawlerSpawn1", 7}, {"crawlerSpawn2", 8}}, 3, kAny, {"crawlerSpawn1", "crawlerSpawn2"}, false},
      {{{"crawlerSpawn1", 8}}, 3, kAny, {}, false}}},
    {"lss2b_enemySetup",
     4,
     0,
     2,
     {"spawner3"},
     {{{{"spawner3", 1}}, 0, kAny, {"crawlerSpawn1", "crawlerSpawn2"}, false},
      {{{"crawlerSpawn1", 2}, {"crawlerSpawn2", 2}}, 1, 0, {"spawner3", "crawlerSpawn1", "crawlerSpawn4"}},
      {{{"spawner3", 3}}, 1, kAny, {"crawlerSpawn1", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn4", 4}},
       2,
       0,
       {"spawner3", "crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4"}},
      {{{"spawner3", 6}}, 2, kAny, kC14, false},
      {{{"crawlerSpawn3", 5}}, 2, kAny, kC14, false},
      {{{"crawlerSpawn3", 6}}, 2, kAny, {}, false}}},
    {"lss3b_enemySetup",
     4,
     0,
     2,
     {"spawner3", "crawlerSpawn1", "crawlerSpawn3"},
     {{{{"spawner3", 2}}, 0, kAny, {"crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn1", 4}}, 1, -10, {"spawner3", "crawlerSpawn2", "crawlerSpawn4"}},
      {{{"spawner3", 4}}, 1, kAny, {"crawlerSpawn2", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn2", 4}}, 2, -10, {"spawner3", "crawlerSpawn1", "crawlerSpawn3"}},
      {{{"spawner3", 7}}, 2, kAny, {"crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn3", 4}}, 3, -8, {"spawner3", "crawlerSpawn2", "crawlerSpawn4"}},
      {{{"spawner3", 10}}, 3, kAny, {"crawlerSpawn2", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn4", 4}}, 4, -6, {"spawner3", "crawlerSpawn1", "crawlerSpawn3"}},
      {{{"spawner3", 14}}, 4, kAny, {"crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn1", 10}}, 5, -4, {"spawner3", "crawlerSpawn2", "crawlerSpawn4"}},
      {{{"spawner3", 18}}, 5, kAny, {"crawlerSpawn2", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn2", 10}}, 5, kAny, {}, false}}},
    {"lss4b_enemySetup",
     4,
     0,
     2,
     {"spawner3", "crawlerSpawn1", "crawlerSpawn2"},
     {{{{"spawner3", 6}}, 0, kAny, {"spawner3", "crawlerSpawn1", "crawlerSpawn2"}, false},
      {{{"crawlerSpawn1", 3}}, 1, 0, {"spawner1", "spawner3", "crawlerSpawn1", "crawlerSpawn2"}},
      {{{"spawner1", 6}, {"crawlerSpawn2", 6}},
       2,
       0,
       {"spawner1", "spawner2", "crawlerSpawn3", "crawlerSpawn4"}},
      // Back to W1, which passes on to W2 and back in one frame with nothing left to send.
      {{{"spawner2", 12}, {"crawlerSpawn3", 6}}, 1, 0, {}}}},
    {"lss5b_enemySetup",
     5,
     0,
     2,
     {"spawner3"},
     {{{{"spawner3", 2}}, 0, kAny, {"spawner3", "crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn1", 1}, {"crawlerSpawn3", 1}}, 0, kAny, {"spawner3"}, false},
      {{{"spawner3", 4}}, 0, kAny, {"spawner3", "crawlerSpawn2", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn2", 1}, {"crawlerSpawn4", 1}}, 0, kAny, {"spawner3"}, false},
      {{{"spawner3", 6}}, 0, kAny, {"spawner3", "crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn1", 2}, {"crawlerSpawn3", 2}}, 1, 1, {"spawner3"}, true, {{"spawner3", 3}}},
      {{{"spawner3", 10}}, 1, kAny, {"spawner3", "crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn1", 6}}, 1, kAny, {"spawner3"}, false},
      {{{"spawner3", 14}}, 1, kAny, {"spawner3", "crawlerSpawn2", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn2", 3}, {"crawlerSpawn4", 3}}, 1, kAny, {"spawner3"}, false},
      {{{"spawner3", 18}}, 1, kAny, {"spawner3", "crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn1", 7}, {"crawlerSpawn3", 5}}, 2, 2, {"spawner3"}, true, {{"spawner3", 1.5f}}},
      {{{"spawner3", 24}},
       2,
       kAny,
       {"spawner3", "crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"},
       false,
       {{"spawner3", 4}}},
      {{{"spawner3", 26}},
       2,
       kAny,
       {"spawner3", "crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"},
       false,
       {{"spawner3", 2}}},
      {{{"crawlerSpawn2", 8}}, 2, kAny, {"spawner3", "crawlerSpawn2", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn4", 6}}, 2, kAny, {"spawner3", "crawlerSpawn1", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn4", 10}}, 2, kAny, {"spawner3"}, false},
      {{{"spawner3", 32}}, 3, 0, {}}}},
    {"lss6b_enemySetup",
     3,
     0,
     2,
     {"spawner3", "crawlerSpawn1", "crawlerSpawn4"},
     {{{{"spawner3", 4}}, 0, kAny, {"spawner1", "spawner2", "crawlerSpawn1", "crawlerSpawn4"}, false},
      {{{"spawner1", 2}, {"spawner2", 2}}, 0, kAny, {"crawlerSpawn1", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn1", 3}, {"crawlerSpawn4", 3}},
       1,
       0,
       {"spawner1", "spawner2", "spawner3", "crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"}},
      {{{"spawner3", 9}, {"crawlerSpawn2", 3}}, 2, 0, {"spawner3", "crawlerSpawn2", "crawlerSpawn3"}},
      {{{"spawner3", 12}}, 2, kAny, {"spawner1", "spawner2", "crawlerSpawn2", "crawlerSpawn3"}, false},
      {{{"spawner3", 18}}, 2, kAny, {"crawlerSpawn2", "crawlerSpawn3"}, false},
      {{{"crawlerSpawn2", 9}}, 3, 1, {"spawner3", "crawlerSpawn3"}},
      {{{"crawlerSpawn1", 7}},
       3,
       kAny,
       {"spawner3", "crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"},
       false},
      {{{"spawner3", 24}},
       3,
       kAny,
       {"spawner1", "spawner2", "crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"},
       false},
      {{{"spawner3", 30}, {"crawlerSpawn1", 13}}, 4, 0, {}}}},
    {"lss7b_enemySetup",
     4,
     0,
     2,
     {"spawner1", "spawner3"},
     {{{{"spawner1", 2}, {"spawner3", 2}},
       0,
       kAny,
       {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3"},
       false},
      {{{"crawlerSpawn1", 3}}, 1, -4, {"spawner4", "spawner5"}},
      {{{"spawner4", 2}, {"spawner5", 2}},
       1,
       kAny,
       {"crawlerSpawn4", "crawlerSpawn5", "crawlerSpawn6"},
       false},
      {{{"crawlerSpawn4", 3}}, 2, -4, {"spawner2"}},
      {{{"spawner2", 4}}, 2, kAny, {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn4"}, false},
      {{{"crawlerSpawn2", 3}}, 3, -3, {"spawner1", "spawner3"}},
      {{{"spawner1", 6}}, 3, kAny, {"crawlerSpawn3", "crawlerSpawn5", "crawlerSpawn6"}, false},
      {{{"crawlerSpawn3", 3}}, 4, -3, {"spawner6"}},
      {{{"spawner6", 4}},
       4,
       kAny,
       {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn3", "crawlerSpawn4", "crawlerSpawn7"},
       false},
      {{{"crawlerSpawn7", 5}}, 5, -3, {"spawner1", "spawner2", "spawner3"}},
      {{{"spawner2", 8}}, 5, kAny, {"crawlerSpawn4", "crawlerSpawn5", "crawlerSpawn6"}, false},
      {{{"crawlerSpawn5", 3}},
       6,
       -2,
       {"spawner1", "spawner2", "spawner7", "crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn4",
        "crawlerSpawn7", "crawlerSpawn8"}},
      {{{"spawner7", 5}},
       6,
       kAny,
       {"crawlerSpawn1", "crawlerSpawn2", "crawlerSpawn4", "crawlerSpawn7", "crawlerSpawn8"},
       false},
      {{{"crawlerSpawn8", 8}}, 6, kAny, kF7, false},
      {{{"spawner7", 8}}, 7, -1, {}}}},
};
}  // namespace

using WeekTwo = NightWalk;

TEST_F(WeekTwo, EveryNightWalksItsWaveTable) {
  // The reference avoids copying each night's long row lists. Order matters within a night, not
  // between nights.
  for (const walk::Night& n : kWeek2) walkNight(n);
}

TEST_F(WeekTwo, DropRules) {
  // Monday's steps lie next to each other, at 13 and at exactly 14, much lower than on the other
  // nights.
  probeDrops("lss1b_enemySetup", walk::cascade("crawlerSpawn1", 13, Cmp::Eq, 14));
  // The same 13 fed through spawner1 also drops, so the first step is not tied to crawlers
  // although Monday's table sends nothing else.
  probeDrops("lss1b_enemySetup", {{{{"spawner1", 13}}, 2, true}});
  // Tuesday's steps are 21 and exactly 25. The probe after it repeats the first step through a
  // floater spawner, to show that either kind will do.
  probeDrops("lss2b_enemySetup", walk::cascade("crawlerSpawn1", 21, Cmp::Eq, 25));
  probeDrops("lss2b_enemySetup", {{{{"spawner1", 21}}, 2, true}});
  // Wednesday has Tuesday's numbers, fed here through a floater spawner.
  probeDrops("lss3b_enemySetup", walk::cascade("spawner3", 21, Cmp::Eq, 25));
  // Thursday's second step is "above 24" and not "exactly 25", so it still holds if the count has
  // moved on to 26.
  probeDrops("lss4b_enemySetup", walk::cascade("crawlerSpawn3", 21, Cmp::Gt, 24));
  // Each probe gives the counts, the budget the night holds at that moment, and whether a drop
  // must follow. With 2 left the limit is 21, reached by floaters or by crawlers; with 1 left it
  // is 45. Each limit is tried one short and then met.
  probeDrops("lss5b_enemySetup", {{{{"spawner3", 20}}, 2, false},
                                  {{{"spawner3", 21}}, 2, true},
                                  {{{"crawlerSpawn1", 21}}, 2, true},
                                  {{{"spawner3", 44}}, 1, false},
                                  {{{"spawner3", 45}}, 1, true}});
  // On Saturday the higher limit belongs to the larger budget: 45 with 3 left, but only 25 with 2
  // left. On Friday and Sunday 45 is probed with 1 left.
  probeDrops("lss6b_enemySetup", {{{{"spawner3", 24}}, 2, false},
                                  {{{"crawlerSpawn2", 25}}, 2, true},
                                  {{{"spawner3", 44}}, 3, false},
                                  {{{"spawner3", 45}}, 3, true}});
  // Sunday's first limit is 20, one lower than Friday's, and it is met here through crawlerSpawn8,
  // the highest numbered crawler spawner in its table.
  probeDrops("lss7b_enemySetup", {{{{"spawner1", 19}}, 2, false},
                                  {{{"crawlerSpawn8", 20}}, 2, true},
                                  {{{"spawner1", 44}}, 1, false},
                                  {{{"spawner1", 45}}, 1, true}});
}

// A night's repeated drop keeps going while its condition holds, until the budget is gone.
TEST_F(WeekTwo, FridayDropsTheRestOfItsBudgetPastFortyFour) {
  // A budget of 4 and not a smaller one, so that the repeated rule can be seen at work before the
  // budget comes down to 2.
  TableNight& night = build("lss5b_enemySetup", 4);
  start();
  // The night is brought to its wave stage before the count is fed, so the first frame recorded
  // below is one in which the drop rules run.
  toWaveStage(night);
  // 45 satisfies both of Friday's rules at once, the one at 21 and the one at 45. From here only
  // the budget decides which of them fire.
  spawned("spawner3") = 45;
  std::vector<int> counts;
  // The budget is read after every single frame, because the order of the steps is what is tested:
  // 4 to 3, 3 to 2, then two drops in one frame from 2 to 0. The fourth frame shows that it stops
  // at 0 and does not go negative.
  for (int i = 0; i < 4; ++i) {
    frames(1);
    counts.push_back(night.powerUpCount);
  }
  // The second rule each frame; at 2 the first one too, before it.
  EXPECT_EQ(counts, (std::vector<int>{3, 2, 0, 0}));
}

TEST_F(WeekTwo, MondayEndsOnlyWithNoFloatersInItsTotal) {
  // The two passes differ only in the floater total. Everything fed to the night is the same, so a
  // different ending can come from nothing else.
  for (const int floaters : {0, 1}) {
    SCOPED_TRACE(floaters);
    // The first pass ends with won set to true, and that flag is static. The second pass expects
    // false, so it relies on the flag being put back before its check.
    clearWorld();
    TableNight& night = build("lss1b_enemySetup");
    // The totals are set by field name through the registered type, as the night is held only as a
    // TableNight. This is done before start(), so the night begins with them.
    const eng::ComponentType* t = eng::ComponentTypes::global().find("lss1b_enemySetup");
    *static_cast<int*>(t->field("totalFloaters")->address(night)) = floaters;
    *static_cast<int*>(t->field("totalCrawlers")->address(night)) = 16;
    start();
    // 8 and 8 make the 16 crawlers of the total, and they also meet the last row of Monday's
    // table, where both spawners go off.
    spawned("crawlerSpawn1") = 8;
    spawned("crawlerSpawn2") = 8;
    // Long enough for any closing delay to run out, so in the second pass "not won" means that the
    // night stays open and not that the check came too early.
    seconds(20);
    // With a floater total of 0 the 16 crawlers finish the night. With a total of 1 the same 16 do
    // not, since no floater is ever fed.
    EXPECT_EQ(scr_sceneManager::won, floaters == 0);
  }
}
