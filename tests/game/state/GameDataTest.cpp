/*
 * Checks the long-lived game data object against the key store: what a first start writes, how the
 * object's copies follow stored values, the motivation and restart rules, the fixed tables, and
 * its life as a single instance across scenes. Tests of plain calls make the component with
 * create, which has initialised it by the time it returns. Tests of services and duplicates load a
 * named scene and advance frames, since services start on the first tick and not on loading. The
 * store and ServiceHooks are shared state, so a test sets them before the object that reads them
 * is made or ticked.
 */
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/state/SaveKeys.h"

using eng::Store;

namespace {

using Expected = std::variant<int, bool, std::string>;

// The alternative held by the value is part of the expectation: 4 demands an Int key and false a
// Bool key. Text is wrapped in std::string because under older language rules a bare literal would
// turn into a bool here.
struct KeyCase {
  std::string key;
  Expected value;
};

void expectStored(const Store& s, const KeyCase& c) {
  SCOPED_TRACE(c.key);
  // An absent integer key reads as 0, so without this check a missing key expected to be 0 would
  // pass. The fatal assertion leaves just this function, and the caller goes on with its next key.
  ASSERT_TRUE(s.exists(c.key));
  if (auto* i = std::get_if<int>(&c.value)) {
    EXPECT_EQ(s.typeOf(c.key), Store::Type::Int);
    EXPECT_EQ(s.loadInt(c.key), *i);
  } else if (auto* b = std::get_if<bool>(&c.value)) {
    EXPECT_EQ(s.typeOf(c.key), Store::Type::Bool);
    EXPECT_EQ(s.loadBool(c.key), *b);
  } else {
    EXPECT_EQ(s.typeOf(c.key), Store::Type::String);
    EXPECT_EQ(s.loadString(c.key), std::get<std::string>(c.value));
  }
}

// Adds prefix0 = atZero and prefix1 … prefix(n-1) = others.
void family(std::vector<KeyCase>& out, const std::string& prefix, int n, Expected atZero, Expected others) {
  // Here n is a count and not the last index: 50 levels end at level_49, and only index 0 gets the
  // first value.
  for (int i = 0; i < n; ++i) out.push_back({prefix + std::to_string(i), i == 0 ? atZero : others});
}

}  // namespace

class GameData : public StateTest {
 protected:
  // A game data object created on its own, outside any scene.
  scr_gameData& create() {
    eng::GameObject& o = engine.createObject("GameData");
    o.setTag("gameData");
    return o.addComponent<scr_gameData>();
  }
};

TEST_F(GameData, FreshInstallGivesEveryKeyItsFirstValueAndType) {
  create();
  std::vector<KeyCase> cases = {
      {"homeOpen", 0},
      {"home_newToy", false},
      {"home_newPowerUp", false},
      {"home_newBadge", false},
      {"finalVictoryResult", false},
      {"changeHeroFromGame", false},
      {"costOfSlot", 25000},
      {"adLife", false},
      {"engageCount", 0},
      {"android_rate_done", false},
      {"adForSlot", 0},
      {"adForReplay", 0},
      {"setting_controller", 1},
      {"bookUnlocked", 0},
      {"powerUpSlots", 0},
      {"powerUpSlot_2", false},
      {"powerUpSlot_3", false},
      {"powerUpUi", false},
      {"introPowerUp", false},
      {"showPowerUpTutor2", false},
      {"pu_infy", true},
      {"pu_slomo", false},
      {"pu_burst", false},
      {"pu_extraZ", false},
      {"lan", std::string("en")},
      {"moral", 4},
      {"kills", 0},
      {"showCPSelection", 0},
      {"currentLevel", 0},
      {"coinCount", 0},
      {"selectedHero", 0},
      {"completegame", 0},
      {"firstRetry", 0},
  };
  // The families differ in size and in their first entry. Medals run to 52 although there are 50
  // levels, checkpoint_0 starts at 4 so that week 0 can be restarted, and hero_0 starts at 1 while
  // the other toys start at -1.
  family(cases, "medals_", 52, -1, -1);
  family(cases, "level_", 50, 0, -1);
  family(cases, "checkpoint_", 8, 4, 0);
  family(cases, "highScore_", 50, 0, 0);
  family(cases, "hero_", 12, 1, -1);
  family(cases, "kill_", 5, 0, 0);
  family(cases, "goodnight_", 7, 0, 0);
  family(cases, "levBadge_", 5, 0, 0);
  family(cases, "heroBadge_", 12, 0, 0);
  for (const char* k :
       {"fe_floater", "fe_d_floater", "fe_freezer", "fe_crawler", "fe_spiders", "fe_planes", "fe_s_floater",
        "fe_bag", "fe_s_crawler", "fe_s_d_floater", "fe_bombers", "fe_s_spider", "fe_bigBoss"})
    cases.push_back({k, false});

  // Presence of each listed key plus the equal count below means that the store holds exactly this
  // set, as long as no key is listed twice. A new first-start key therefore has to be added here
  // as well.
  for (const KeyCase& c : cases) expectStored(*store, c);
  // Nothing else is created: in particular allStar stays absent and reads as 0.
  EXPECT_EQ(store->keys().size(), cases.size());
  EXPECT_FALSE(store->exists("allStar"));
  EXPECT_EQ(store->loadInt("allStar"), 0);
  // The first index past the end of three families, which pins down their upper bounds by name.
  EXPECT_FALSE(store->exists("medals_52"));
  EXPECT_FALSE(store->exists("level_50"));
  EXPECT_FALSE(store->exists("checkpoint_8"));
}

TEST_F(GameData, KeyTableListsEachKeyOnceInCreationOrder) {
  const auto& all = keys::all();
  std::set<std::string> names;
  // The set's insert reports false for a name it already holds, so the failure names the repeated
  // key.
  for (const auto& k : all) EXPECT_TRUE(names.insert(k.name).second) << k.name << " twice";
  // Fatal, because front and back on an empty table would be undefined behaviour.
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().name, "homeOpen");
  EXPECT_EQ(all.back().name, "allStar");
  // The flag explains why allStar is in the table and yet absent from a fresh store.
  EXPECT_FALSE(all.back().createdAtFirstStart);
  EXPECT_EQ(keys::level(12), "level_12");
  EXPECT_EQ(keys::heroBadge(11), "heroBadge_11");
}

// The first start speaks the device's language when the table has it, else English; later starts
// keep what is stored whatever the device says.
TEST_F(GameData, FirstStartTakesTheDevicesLanguageWhenTheTableHasIt) {
  // With hook false no function is installed at all, which is a different path from a function
  // that returns an empty string. Both must end in English.
  struct Case {
    bool hook;
    std::string device, stored;
  };
  for (const Case& c : {Case{true, "sp", "sp"}, Case{true, "en", "en"}, Case{true, "", "en"},
                        Case{true, "fr", "en"}, Case{false, "", "en"}}) {
    // An existing lan key would be kept, so the store has to be emptied for each case to count as
    // a first start.
    store->clearAll();
    // The hooks outlive a loop pass, so the function of the previous case must be removed or the
    // case without a hook would still find it.
    ServiceHooks::get().systemLanguage = nullptr;
    if (c.hook) ServiceHooks::get().systemLanguage = [d = c.device] { return d; };
    scr_gameData& gd = create();
    EXPECT_EQ(store->loadString("lan"), c.stored) << "device \"" << c.device << "\"";
    // Removes this case's object and gives the engine a tick, so that the next create does not
    // meet an instance left over from here.
    engine.destroy(gd.gameObject());
    engine.tick(0.02);
  }
  store->saveString("lan", "en");
  // The device now names a language that the table has, so only the stored key can account for
  // English.
  ServiceHooks::get().systemLanguage = [] { return std::string("sp"); };
  create();
  EXPECT_EQ(store->loadString("lan"), "en") << "a stored choice stays";
}

TEST_F(GameData, InitializeKeepsExistingValuesAndRefreshesItsCopies) {
  // These values differ from the first-start ones, for example moral 2 against 4 and medals_7 0
  // against -1, so an overwrite would show.
  store->saveInt("moral", 2);
  store->saveInt("coinCount", 1234);
  store->saveInt("currentLevel", 17);
  store->saveInt("selectedHero", 5);
  store->saveInt("level_0", 3);
  store->saveInt("hero_4", 1);
  store->saveString("lan", "sp");
  store->saveInt("medals_7", 0);

  scr_gameData& gd = create();

  EXPECT_EQ(store->loadInt("moral"), 2);
  EXPECT_EQ(store->loadInt("level_0"), 3);
  EXPECT_EQ(store->loadInt("hero_4"), 1);
  EXPECT_EQ(store->loadString("lan"), "sp");
  EXPECT_EQ(store->loadInt("medals_7"), 0);
  EXPECT_EQ(store->loadInt("medals_8"), -1) << "the missing keys around them are still created";
  EXPECT_EQ(gd.moralLevel, 2);
  EXPECT_EQ(gd.coinCount, 1234);
  EXPECT_EQ(gd.currentLevel, 17);
  EXPECT_EQ(gd.selectedHero, 5);
  EXPECT_EQ(gd.noHeros, 12);
  EXPECT_EQ(gd.noLevels, 50);
}

// One lost night and the state expected after the reset. A checkpoint value is the motivation to
// restart with, and 0 means that the week has none.
struct GameOverCase {
  std::vector<int> checkpoints;  // checkpoint_0 … in order; the rest stay 0
  int lostLevel;
  int restartLevel;
  int restartMoral;
};

TEST_F(GameData, GameOverResetGoesBackToTheLatestCheckpointWeek) {
  // A week is seven levels, found by whole division. For lost level 34, 34 / 7 = 4 and
  // checkpoint_4 holds 1, so play resumes at 4 * 7 = 28 with motivation 1. A week holding 0 is
  // passed over in favour of an earlier one.
  const std::vector<GameOverCase> cases = {
      {{4, 0, 3}, 20, 14, 3},  // week 2 has its own checkpoint
      {{4, 0, 3}, 12, 0, 4},   // week 1 has none: back to week 0
      {{4, 0, 3}, 14, 14, 3},  // the first night of a week belongs to it
      {{4, 2, 0, 0, 1}, 34, 28, 1},
      {{4, 2, 2, 2, 2, 2, 2, 2}, 49, 49, 2},  // the final night is week 7
      {{0, 0, 0}, 30, 0, 4},                  // no checkpoint at all: from the start, full motivation
      {{3}, 6, 0, 3},
  };
  scr_gameData& gd = create();
  for (const auto& c : cases) {
    SCOPED_TRACE("lost level " + std::to_string(c.lostLevel));
    // All eight weeks are rewritten because the object and store serve every case. Otherwise the 2
    // left in checkpoint_4 by the row before would be found when level 30 is lost without
    // checkpoints.
    for (int w = 0; w < 8; ++w)
      store->saveInt(keys::checkpoint(w), w < static_cast<int>(c.checkpoints.size()) ? c.checkpoints[w] : 0);
    store->saveInt("moral", 0);
    store->saveInt("currentLevel", c.lostLevel);

    gd.GameOverReset(c.lostLevel);

    EXPECT_EQ(store->loadInt("currentLevel"), c.restartLevel);
    EXPECT_EQ(store->loadInt("moral"), c.restartMoral);
    // The copy in the object must change together with the stored value, since the motivation text
    // is built from the copy.
    EXPECT_EQ(gd.moralLevel, c.restartMoral);
  }
}

TEST_F(GameData, UpdateMoralCostsOneUnitOnlyForALevelWithoutStars) {
  scr_gameData& gd = create();
  struct Case {
    int moral, status, expected;
  };
  // Status -1 and 0 both cost a unit, while one star or more costs nothing. The last row shows the
  // floor: 0 stays 0 and does not become -1.
  for (const Case& c :
       std::vector<Case>{{3, -1, 2}, {3, 0, 2}, {3, 1, 3}, {3, 2, 3}, {3, 3, 3}, {1, -1, 0}, {0, -1, 0}}) {
    SCOPED_TRACE("moral " + std::to_string(c.moral) + ", status " + std::to_string(c.status));
    // Written behind the object's back, so its copy is stale when the call comes. In the first row
    // the copy is still 4 and the store says 3; the expected 2 comes out only if the store is
    // read.
    store->saveInt("moral", c.moral);
    EXPECT_EQ(gd.UpdateMoral(c.status, 12), c.expected);
    EXPECT_EQ(store->loadInt("moral"), c.expected);
    EXPECT_EQ(gd.moralLevel, c.expected);
  }
}

TEST_F(GameData, MotivationTexts) {
  scr_gameData& gd = create();
  // The percentages are fixed wording and not one formula: 1/6 is given as 16 but 4/6 as 67.
  // Values outside 1 to 6 share the text for 0.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "16% Nervous"},  {2, "33% Tensed"}, {3, "50% Worried"}, {4, "67% Happy"}, {5, "83% Cheerful"},
      {6, "100% Excited"}, {0, "00% Panic"},  {-1, "00% Panic"},  {7, "00% Panic"},
  };
  for (const auto& [level, text] : cases) {
    // Set on the object without touching the store, so the text has to come from this field.
    gd.moralLevel = level;
    EXPECT_EQ(gd.ReturnMoralValue(), text) << "moralLevel " << level;
  }
  // The object already exists and is not initialised again, so the language must be looked up when
  // the text is asked for.
  store->saveString("lan", "sp");
  const std::vector<std::pair<int, std::string>> spanish = {
      {1, "16% Nerviosa"}, {4, "67% Feliz"}, {6, "100% Emocionada"}, {0, "00% Pánico"}, {7, "00% Pánico"}};
  for (const auto& [level, text] : spanish) {
    gd.moralLevel = level;
    EXPECT_EQ(gd.ReturnMoralValue(), text) << "moralLevel " << level;
  }
}

TEST_F(GameData, HighestLevelIsOnePastTheLastLevelNotMarkedLost) {
  scr_gameData& gd = create();
  EXPECT_EQ(gd.HighestLevel(), 1) << "a fresh game has level 0 open";

  // Levels 0 to 4 get 1, 2, 3, 1, 2, so the number of stars must not matter. Level 4 is the last
  // one not at -1, which gives 5.
  for (int n = 0; n < 5; ++n) store->saveInt(keys::level(n), 1 + n % 3);
  store->saveInt(keys::level(5), -1);
  EXPECT_EQ(gd.HighestLevel(), 5);

  // Levels 5 to 8 stay at -1, so a search that stopped at the first lost level would still answer
  // 5 here.
  store->saveInt(keys::level(9), 0);  // opened further on, never finished
  EXPECT_EQ(gd.HighestLevel(), 10);

  store->saveInt(keys::level(49), 2);
  EXPECT_EQ(gd.HighestLevel(), 50);

  // With no level open the result is 0, so a caller that subtracts 1 to get an index has to allow
  // for -1.
  for (int n = 0; n < 50; ++n) store->saveInt(keys::level(n), -1);
  EXPECT_EQ(gd.HighestLevel(), 0);
}

TEST_F(GameData, ToyTablePricesAndStats) {
  const std::vector<int> prices = {0, 720, 1561, 0, 4200, 5400, 0, 8400, 10200, 0, 15001, 18000};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(scr_gameData::ReturnCostOfHeroes(i), prices[i]) << "toy " << i;
  // An index outside the table costs 0, as do toys 0, 3, 6 and 9, so the price alone cannot tell a
  // caller that the index was wrong.
  EXPECT_EQ(scr_gameData::ReturnCostOfHeroes(12), 0);
  EXPECT_EQ(scr_gameData::ReturnCostOfHeroes(-1), 0);

  scr_gameData& gd = create();
  HeroData bear = gd.Hero0Stats();
  EXPECT_FLOAT_EQ(bear.fireRate, 0.25f);
  EXPECT_EQ(bear.clipSize, 6);
  EXPECT_FLOAT_EQ(bear.reloadTime, 1.5f);
  EXPECT_FLOAT_EQ(bear.hitVal, 0.5f);
  EXPECT_FLOAT_EQ(bear.powerUpVal, 7.f);
  HeroData panda = gd.Hero8Stats();
  EXPECT_FLOAT_EQ(panda.fireRate, 0.21f);
  EXPECT_EQ(panda.clipSize, 16);
  EXPECT_FLOAT_EQ(panda.reloadTime, 1.3f);
  EXPECT_FLOAT_EQ(panda.hitVal, 0.8f);
  HeroData unicorn = gd.Hero11Stats();
  EXPECT_FLOAT_EQ(unicorn.fireRate, 0.18f);
  EXPECT_EQ(unicorn.clipSize, 24);
  EXPECT_FLOAT_EQ(unicorn.hitVal, 1.2f);
  EXPECT_FLOAT_EQ(unicorn.powerUpVal, 5.f);
  // Clip sizes grow along the table; a slipped row shows here.
  std::vector<int> clips;
  // The sizes do not rise at every step: toy 1 drops from 6 to 4 and toy 7 from 16 to 10. That is
  // why the whole list is compared and not just its order.
  for (int i = 0; i < 12; ++i) clips.push_back(scr_gameData::HeroStats(i).clipSize);
  EXPECT_EQ(clips, (std::vector<int>{6, 4, 8, 10, 12, 16, 16, 10, 16, 20, 24, 24}));
  EXPECT_EQ(scr_gameData::HeroStats(12).clipSize, 6) << "outside the table: toy 0";
}

TEST_F(GameData, PowerUpNames) {
  EXPECT_EQ(scr_gameData::PowerUpName(0), "pu_infy");
  EXPECT_EQ(scr_gameData::PowerUpName(1), "pu_freeze");
  // Unlike the toy stats, which fall back to toy 0, an index without a name gives an empty string.
  EXPECT_EQ(scr_gameData::PowerUpName(2), "");
  EXPECT_EQ(scr_gameData::PowerUpName(-1), "");
}

TEST_F(GameData, ASecondGameDataObjectRemovesItselfAndTheFirstSurvivesSceneChanges) {
  int otherObjects = 0;
  scenes["title"] = [](eng::Staging& st) {
    stageGameData(st);
    st.create("TitleThing");
  };
  scenes["home"] = [&](eng::Staging& st) {
    stageGameData(st);
    st.create("HomeThing");
    // Counts how often the home scene is built. The final 2 proves that the scene changes really
    // took place and the object did not survive merely because nothing was loaded.
    ++otherObjects;
  };
  engine.scenes().loadNow("title");
  scr_gameData* first = scr_gameData::instance();
  ASSERT_NE(first, nullptr);
  // The store still has 0 coins, so a replacement object, or a second initialisation of this one,
  // would lose the 77.
  first->coinCount = 77;  // a value only the first instance holds
  store->saveInt("moral", 2);

  for (const char* next : {"home", "title", "home"}) {
    SCOPED_TRACE(next);
    ASSERT_TRUE(engine.scenes().load(next));
    // Unlike loadNow, load is followed by frames here, which give the change of scene and the
    // removal of the newly staged duplicate time to finish.
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene(), next);
    auto all = engine.findObjectsOfType<scr_gameData>();
    // Fatal, since the next line indexes the result.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(scr_gameData::instance(), first);
    EXPECT_EQ(engine.findAllWithTag("gameData").size(), 1u);
  }
  EXPECT_EQ(first->coinCount, 77);
  EXPECT_EQ(store->loadInt("moral"), 2);
  EXPECT_NE(engine.find("HomeThing"), nullptr);
  EXPECT_EQ(engine.find("TitleThing"), nullptr);
  EXPECT_EQ(otherObjects, 2);
}

TEST_F(GameData, TwoGameDataObjectsInOneSceneKeepTheFirst) {
  scenes["title"] = [](eng::Staging& st) {
    // The names record the staging order, so the check below can tell which of the two was kept.
    stageGameData(st).setName("A");
    stageGameData(st).setName("B");
  };
  engine.scenes().loadNow("title");
  frames(1);
  auto all = engine.findObjectsOfType<scr_gameData>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->gameObject().name(), "A");
}

TEST_F(GameData, FirstTickStartsTheServicesWithTheConfiguredId) {
  std::vector<std::string> calls;
  ServiceHooks& hooks = ServiceHooks::get();
  ServiceHooks::AnalyticsResult answer;
  // The callback is stored and not answered, which lets the test choose when the reply arrives and
  // what it says.
  hooks.checkAnalyticsDependencies = [&](ServiceHooks::AnalyticsResult done) {
    calls.push_back("analytics");
    answer = std::move(done);
  };
  hooks.startAdvertising = [&](const std::string& id, bool testMode, scr_gameData& listener) {
    calls.push_back("ads " + id + (testMode ? " test" : " live"));
    EXPECT_EQ(&listener, scr_gameData::instance());
  };
  hooks.networkReachable = [&] {
    calls.push_back("network");
    return true;
  };

  scenes["title"] = [](eng::Staging& st) {
    // No platform id hook is installed in this test, so the id set on the component is the one
    // that must reach the advertising service.
    stageGameData(st).getComponent<scr_gameData>()->gameId = "fallback-id";
  };
  engine.scenes().loadNow("title");
  EXPECT_TRUE(calls.empty()) << "nothing starts before the first tick";
  frames(1);
  // A single list takes the calls of three hooks, so their order is checked as well as their
  // number. The first connectivity check belongs to the same tick.
  EXPECT_EQ(calls, (std::vector<std::string>{"analytics", "ads fallback-id test", "network"}));
  EXPECT_TRUE(scr_gameData::internetStatus);

  // The answer comes later; a failure is logged with its status and leaves analytics off.
  eng::LogCapture log;
  answer(false, "missing dependency");
  EXPECT_FALSE(scr_gameData::appAnalyticsAvailable);
  EXPECT_TRUE(log.contains("missing dependency"));
  answer(true, "available");
  EXPECT_TRUE(scr_gameData::appAnalyticsAvailable);

  // The service is told when its listener goes away.
  scr_gameData* stopped = nullptr;
  hooks.stopAdvertising = [&](scr_gameData& listener) { stopped = &listener; };
  scr_gameData* gd = scr_gameData::instance();
  // The duplicate removes itself while the hook is installed. Its removal must not stop the
  // service that the first object is still listening to.
  engine.createObject("Late duplicate").addComponent<scr_gameData>();
  frames(1);
  EXPECT_EQ(stopped, nullptr) << "a duplicate never started the service";
  // Removed at once and not at a later tick, so the hook has already run when the next line looks.
  engine.destroyImmediate(gd->gameObject());
  EXPECT_EQ(stopped, gd);
}

TEST_F(GameData, PlatformGameIdWinsOverTheFallback) {
  std::string usedId;
  // Both ids are present here, which makes the result a matter of precedence.
  ServiceHooks::get().platformGameId = [] { return std::string("platform-id"); };
  ServiceHooks::get().startAdvertising = [&](const std::string& id, bool, scr_gameData&) { usedId = id; };
  scenes["title"] = [](eng::Staging& st) {
    stageGameData(st).getComponent<scr_gameData>()->gameId = "fallback-id";
  };
  engine.scenes().loadNow("title");
  frames(1);
  EXPECT_EQ(usedId, "platform-id");
}

TEST_F(GameData, ConnectivityIsCheckedEveryTwoSecondsEvenWhilePaused) {
  bool online = true;
  int checks = 0;
  ServiceHooks::get().networkReachable = [&] {
    ++checks;
    return online;
  };
  scenes["title"] = [](eng::Staging& st) { stageGameData(st); };
  engine.scenes().loadNow("title");
  frames(1, 0.1);
  EXPECT_TRUE(scr_gameData::internetStatus);
  EXPECT_EQ(checks, 1);

  online = false;
  // Game time stands still from here on, so the interval has to be counted in unscaled time for
  // the later checks to happen.
  eng::Time::setScale(0);  // a pause menu or a playing video
  frames(19, 0.1);         // 1.9 s after the first check
  EXPECT_TRUE(scr_gameData::internetStatus);
  // Brings the total to 2.1 s. One frame would aim at exactly 2.0, which repeated additions of 0.1
  // may miss by a rounding error.
  frames(2, 0.1);
  EXPECT_FALSE(scr_gameData::internetStatus);
  EXPECT_EQ(checks, 2);

  online = true;
  // Another 2.1 s leaves room for exactly one more check, whether the second came at 2.0 or 2.1 s.
  frames(21, 0.1);
  EXPECT_TRUE(scr_gameData::internetStatus);
  EXPECT_EQ(checks, 3);
}

// A script or button may send any number: an operation that loops or indexes on its argument
// refuses one outside its range instead of looping for good or reading past a table.
TEST_F(GameData, GameOverResetSentOutOfRangeIsRefusedAndChangesNothing) {
  scr_gameData& gd = create();
  store->saveInt("currentLevel", 20);
  store->saveInt("moral", 2);
  // The smallest int is written as a subtraction because 2147483648 does not fit an int as a
  // literal. With 50 levels, -1 and 50 are the nearest values on either side of the range.
  for (int bad : {-2147483647 - 1, -1, 50, 2147483647}) {
    SCOPED_TRACE(bad);
    // A new capture for each value, so a message logged for an earlier one cannot satisfy the
    // check.
    eng::LogCapture log;
    // Sent by name, the way a script or button calls it, so the refusal is tested along that path.
    gd.gameObject().sendMessage("GameOverReset", bad);
    EXPECT_TRUE(log.contains("out of range (0 to 49); call refused"))
        << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_EQ(store->loadInt("currentLevel"), 20);
    EXPECT_EQ(store->loadInt("moral"), 2);
  }
  // Level 20 lies in week 2, so this checkpoint sends play back to 2 * 7 = 14 with motivation 3.
  store->saveInt(keys::checkpoint(2), 3);
  gd.gameObject().sendMessage("GameOverReset", 20);
  EXPECT_EQ(store->loadInt("currentLevel"), 14) << "in range it works as before";
  EXPECT_EQ(store->loadInt("moral"), 3);
}

// Levels and toys read back from a damaged or edited store are brought into range where they
// index or name something (level 2147483647 overflowed "level_N + 1"; -5 named no scene).
TEST_F(GameData, StoredLevelAndToyOutOfRangeAreClampedWhereUsed) {
  struct Case {
    int stored, level;
  };
  // Levels go to the nearest valid one, so 50 becomes 49. The row with 7 shows that a valid level
  // is left alone.
  for (Case c : {Case{-5, 0}, Case{2147483647, 49}, Case{50, 49}, Case{7, 7}}) {
    store->saveInt("currentLevel", c.stored);
    EXPECT_EQ(create().FindCurrentLevel(), c.level) << c.stored;
  }
  // Toys are treated differently from levels: any number outside 0 to 11 becomes toy 0, even one
  // above the range.
  for (int toy : {-1, 12, 2147483647}) {
    store->saveInt("selectedHero", toy);
    scr_gameData& gd = create();
    gd.Initialize();
    EXPECT_EQ(gd.selectedHero, 0) << toy;
  }
}

namespace {
// Asks for a video and notes the answers it gets.
struct VideoAsker : eng::Component {
  // Static, so the count can still be read after the asker is destroyed, and an answer that
  // reaches one of the replacement objects is counted too.
  static inline int answers = 0;
  void HonourAdReward() { ++answers; }
  void AdSkipped() { ++answers; }
  static void describe(eng::TypeBuilder<VideoAsker>& b) {
    // The answers arrive as messages by name, so both operations must be registered under these
    // exact names.
    b.op("HonourAdReward", &VideoAsker::HonourAdReward).op("AdSkipped", &VideoAsker::AdSkipped);
  }
};
}  // namespace

// The answer comes long after the question: by then the asker may be gone, or be a pooled copy
// sent out again, or a new object at the freed address. Only the asker as it asked hears it.
TEST_F(GameData, AVideoAnswerReachesOnlyTheAskerInTheLifeItAskedIn) {
  eng::ComponentTypes::global().add<VideoAsker>("test.VideoAsker");
  scr_gameData& gd = create();
  struct Case {
    // One event between question and answer; meanwhile runs after the asker is recorded, and heard
    // is the number of answers expected.
    const char* what;
    std::function<void(eng::Engine&, eng::GameObject&)> meanwhile;
    int heard;
  };
  const Case cases[] = {
      {"still there", [](eng::Engine&, eng::GameObject&) {}, 1},
      {"hidden and shown again",
       [](eng::Engine&, eng::GameObject& o) {
         o.setActive(false);
         o.setActive(true);
       },
       1},
      {"restarted", [](eng::Engine& e, eng::GameObject& o) { e.restart(o); }, 0},
      {"destroyed, others made after it",
       [](eng::Engine& e, eng::GameObject& o) {
         // Eight new askers make it likely that one lands on the freed address, where a comparison
         // of pointers alone would take it for the old one.
         e.destroyImmediate(o);
         for (int i = 0; i < 8; ++i) e.createObject("asker").addComponent<VideoAsker>();
       },
       0},
  };
  for (const Case& c : cases) {
    for (eng::AdResult result : {eng::AdResult::Finished, eng::AdResult::Skipped}) {
      SCOPED_TRACE(c.what);
      eng::GameObject& asker = engine.createObject("asker");
      asker.addComponent<VideoAsker>();
      // This assignment is the question. It has to record more than an address, because a
      // restarted object keeps its address and must still hear nothing.
      gd.adCaller = &asker;
      VideoAsker::answers = 0;
      // In the last row the asker no longer exists after this call, so its reference must not be
      // used below.
      c.meanwhile(engine, asker);
      gd.onFinished("rewardedVideo", result);
      EXPECT_EQ(VideoAsker::answers, c.heard);
    }
  }
}
