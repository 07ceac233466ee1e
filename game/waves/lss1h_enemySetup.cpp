/*
 * Runs the boss night, where the boss's stage, rather than a table of waves, decides which
 * spawners work. In the wave stage, `stageStep` rearms a new stage once, lets `minions` switch
 * spawners by the counts so far, and starts a battle when `complete` holds and no monster is left
 * alive. The boss component shares `reset`, `bossBattleMode` and its stage number with this class,
 * and `followStage` notices when that number moves. The flags `a`, `b` and `c` carry progress from
 * `minions` to `complete`.
 */
#include "game/waves/lss1h_enemySetup.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_ghostSpawner.h"

namespace {
using namespace waves;
using Names = std::vector<std::string>;
// The order must match the rows of `kShape`: the value is both the kind's index for `counterOf`
// and its bit in a `Kinds` set.
enum Kind {
  kFloaterKind,
  kFreezerKind,
  kCrawlerKind,
  kSpiderKind,
  kPlaneKind,
  kMotherKind,
  kBombKind,
  kBombPusherKind
};
// For example kCrawlerKind is 2, which gives 1 << 2 = 4.
constexpr Kinds bit(Kind k) { return Kinds{1} << k; }

const Names kFloaterSpawners{"floater1", "floater2", "floater3", "floater4", "floaterMove"};
const Names kThreeFloaters{"floater1", "floater2", "floaterMove"};
const Names kWallFreezers{"wallFreezer1", "wallFreezer2", "wallFreezer3", "wallFreezer4"};
const Names kCrawlerSpawners{"crawler1", "crawler2", "crawler3", "crawler4", "crawler5", "crawler6"};
const Names kSpiderSpawners{"spider1", "spider2", "spider3", "spider4", "spider5"};
const Names kPlanes{"plane1", "plane2"};
const Names kMothers{"mother1", "mother2"};
const Names kBombs{"bomb1", "bomb2"};
const Names kBombPushers{"bombPusher1", "bombPusher2"};

// No totals: the boss, not a count, ends this night.
const NightShape kShape{4,
                        {{"", "floaterSpawned", kFloaterSpawners},
                         {"", "freezerSpawned", kWallFreezers},
                         {"", "crawlersSpawned", kCrawlerSpawners},
                         {"", "spidersSpawned", kSpiderSpawners},
                         {"", "planeSpawned", kPlanes},
                         {"", "motherSpawned", kMothers},
                         {"", "bombSpawned", kBombs},
                         {"", "bombPusherSpawned", kBombPushers}}};
bool coin() { return eng::Random::range(0, 2) == 1; }
}  // namespace

void lss1h_enemySetup::describe(eng::TypeBuilder<lss1h_enemySetup>& b) {
  describeShape(b, kShape);
  b.field<eng::GameObject*>("bigBoss", &lss1h_enemySetup::bigBoss)
      .field<int>("bossStage", &lss1h_enemySetup::bossStage)
      .field<int>("a", &lss1h_enemySetup::a)
      .field<int>("b", &lss1h_enemySetup::b)
      .field<int>("c", &lss1h_enemySetup::c)
      .field<int>("tempNum", &lss1h_enemySetup::tempNum);
}

// The empty guard lets the rule run in every wave stage. Lines run before advances, so a battle
// begun by `stageStep` is seen by the check in the same frame.
lss1h_enemySetup::lss1h_enemySetup() : TableNight(kShape) {
  // The stage block; a battle's start resets the timer as an advance does.
  rule({}).alsoEachFrame([this] { stageStep(); }).when(check([this] { return battleNow_; })).then(0, 0);
  // Also runs during the pause, when `stageStep` does not, so a stage change is caught there too.
  afterStage().alsoEachFrame([this] { followStage(); });
}

// The boss component is looked up once here. Without it `stageStep` returns early, so no stage
// ever starts.
void lss1h_enemySetup::onStart() {
  TableNight::onStart();
  if (bigBoss) bigBossMain = bigBoss->getComponentInChildren<scr_BigBoss_main>(true);
  if (!bigBossMain)
    eng::Log::error("lss1h_enemySetup: \"bigBoss\" holds no scr_BigBoss_main; the night cannot end");
}

// The wave timer stands still during a battle, so its time does not count towards the next pause.
bool lss1h_enemySetup::timerRuns() const { return !bigBossMain || !bigBossMain->bossBattleMode; }

// A stage lost outside a battle leaves `reset` clear: the next stage would run on with the last
// one's spawners and counts and might never complete. It starts as after a battle, with a pause.
bool lss1h_enemySetup::followStage() {
  if (!bigBossMain) return false;
  // A remembered stage below 1 means none was followed yet, so going from 0 to 1 is only recorded,
  // while 2 to 3 counts as a change.
  const bool changed = bossStage >= 1 && bigBossMain->bossStage != bossStage;
  bossStage = bigBossMain->bossStage;
  if (!changed) return false;
  bigBossMain->reset = true;
  setTimer(0);
  switchAllOff();
  return true;
}

// One frame of the current stage. The order matters: rearming must clear the old counts and flags
// before `minions` and `complete` read them.
void lss1h_enemySetup::stageStep() {
  // Cleared on each call, so one battle start triggers the advance only once.
  battleNow_ = false;
  // Checked before any spawning, so a stage that has just changed gets its pause first instead of
  // a frame of the new stage's spawners.
  if (!bigBossMain || followStage()) return;
  const int stage = bigBossMain->bossStage;
  if (stage < 1 || stage > 7 || bigBossMain->bossBattleMode || bigBossMain->bigBossHurt) return;
  if (bigBossMain->reset) {
    rearm(stage);
    bigBossMain->reset = false;
  }
  minions(stage);
  // The flags alone are not enough: monsters still alive hold the battle back.
  if (complete(stage) && liveMonsters(gameObject().engine()) == 0) {
    // Left set through the battle, so the next stage frame after it rearms, whether the boss moved
    // on or the same stage repeats.
    bigBossMain->reset = true;
    bigBossMain->bossBattleMode = true;
    battleNow_ = true;
  }
}

// Each flag is 0 or 1, so the sum tells how many are set. Stage 1 tests `a` alone because its
// rearm leaves `b` untouched.
bool lss1h_enemySetup::complete(int stage) const {
  if (stage == 1) return a == 1;
  if (stage == 7) return a + b + c == 3;
  return a + b == 2;
}

// Prepares a stage: redraws monster types or the freezer pick where the stage uses them, switches
// its spawners off, and zeroes its counts and flags. A spawner list added to a stage in `minions`
// needs its reset here as well.
void lss1h_enemySetup::rearm(int stage) {
  switch (stage) {
    case 1:
    case 2:
      pickFloater("floater1");
      pickFloater("floater2");
      off(kFloaterSpawners);
      zero(kFloaterKind, kFloaterSpawners);
      a = 0;
      if (stage == 2) {
        off(kWallFreezers);
        zero(kFreezerKind, kWallFreezers);
        // Drawn once per stage and kept, so `minions` uses the same freezers on each frame.
        tempNum = eng::Random::range(0, 4);
        b = 0;
      }
      break;
    case 3:
      for (const std::string& f : kFloaterSpawners) pickFloater(f);
      for (const std::string& s : kCrawlerSpawners) pickCrawler(s);
      off(kFloaterSpawners);
      off(kCrawlerSpawners);
      zero(kCrawlerKind, kCrawlerSpawners);
      zero(kFloaterKind, kFloaterSpawners);
      a = b = 0;
      break;
    case 4:
      for (const std::string& s : kCrawlerSpawners) pickCrawler(s);
      off(kSpiderSpawners);
      off(kCrawlerSpawners);
      zero(kCrawlerKind, kCrawlerSpawners);
      zero(kSpiderKind, kSpiderSpawners);
      a = b = 0;
      break;
    case 5:
      off(kSpiderSpawners);
      off(kPlanes);
      zero(kPlaneKind, kPlanes);
      zero(kSpiderKind, kSpiderSpawners);
      a = b = 0;
      break;
    case 6:
      off(kMothers);
      off(kWallFreezers);
      tempNum = eng::Random::range(0, 4);
      zero(kMotherKind, kMothers);
      zero(kFreezerKind, kWallFreezers);
      a = b = 0;
      break;
    case 7:
      for (const Names* n : {&kMothers, &kPlanes, &kBombs, &kBombPushers}) off(*n);
      zero(kMotherKind, kMothers);
      zero(kPlaneKind, kPlanes);
      zero(kBombKind, kBombs);
      zero(kBombPusherKind, kBombPushers);
      a = b = c = 0;
      break;
  }
}

// Each list is tested top to bottom every frame; the first line that holds acts.
void lss1h_enemySetup::minions(int stage) {
  // Counts are read once, before any switching, so all lists of a frame judge the same numbers.
  const int F = count(bit(kFloaterKind)), Fz = count(bit(kFreezerKind)), C = count(bit(kCrawlerKind));
  const int Sp = count(bit(kSpiderKind)), P = count(bit(kPlaneKind)), M = count(bit(kMotherKind));
  const int Bo = count(bit(kBombKind)), BP = count(bit(kBombPusherKind));
  switch (stage) {
    case 1:
      // The floaters stay on up to a count of 6; the seventh switches them off and sets the flag.
      if (F > 6)
        off(kThreeFloaters), a = 1;
      else
        on(kThreeFloaters);
      break;
    case 2: {
      static const Names kPairs[4] = {{"wallFreezer1", "wallFreezer2"},
                                      {"wallFreezer2", "wallFreezer3"},
                                      {"wallFreezer3", "wallFreezer4"},
                                      {"wallFreezer4", "wallFreezer2"}};
      // A draw of 1 uses wallFreezer2 and wallFreezer3. The second freezer counted ends the list.
      if (Fz > 1)
        off(kWallFreezers), a = 1;
      else if (a == 0)
        on(kPairs[tempNum & 3]);
      if (F <= 2 && Fz >= 1)
        on({"floater1", "floaterMove"}), off({"floater2"});
      else if (F <= 6 && a == 1)
        on(kThreeFloaters);
      else
        off(kThreeFloaters), b = 1;
      break;
    }
    case 3:
      // Crawler counts 0 and 1 use crawler1, 2 and 3 use crawler4, 4 and 5 use the last pair. Once
      // `a` is set, the list stays in its final branch.
      if (C <= 1 && a == 0)
        on({"crawler1"}), off({"crawler2"});
      else if (C <= 3 && a == 0)
        on({"crawler4"}), off({"crawler1", "crawler2", "crawler3"});
      else if (C <= 5 && a == 0)
        on({"crawler5", "crawler6"}), off({"crawler3", "crawler4"});
      else
        off({"crawler5", "crawler6"}), a = 1;
      if (F <= 1 && C > 2)
        on(kThreeFloaters);
      else if (F <= 4 && C > 5)
        on({"floater1", "floater2", "floater3", "floater4"}), off({"floaterMove"});
      else
        off(kFloaterSpawners), b = 1;
      break;
    case 4:
      // One crawler per step: counts 0, 1 and 2 each move to the next pair, and 3 ends the list.
      if (C < 1 && a == 0)
        on({"crawler1", "crawler2"});
      else if (C < 2 && a == 0)
        on({"crawler3", "crawler4"}), off({"crawler1", "crawler2"});
      else if (C < 3 && a == 0)
        on({"crawler5", "crawler6"}), off({"crawler3", "crawler4"});
      else
        off({"crawler5", "crawler6"}), a = 1;
      if (Sp <= 2 && C > 0)
        on({"spider1", "spider2", "spider3"});
      else if (Sp <= 4 && C > 1)
        on({"spider1", "spider2", "spider4", "spider5"}), off({"spider3"});
      else
        off(kSpiderSpawners), b = 1;
      break;
    case 5:
      // Planes and spiders wait for each other: the first plane opens the spiders, the third
      // spider opens plane2, and the second plane lets the spiders go on to five.
      if (P < 1 && a == 0)
        on({"plane1"});
      else if (P < 2 && Sp >= 3)
        off({"plane1"}), on({"plane2"});
      else
        off(kPlanes), a = 1;
      if (P >= 1 && Sp <= 2)
        on({"spider1", "spider2"}), off({"spider3"});
      else if (P > 1 && Sp <= 4)
        on({"spider1", "spider2", "spider3"}), off({"spider4", "spider5"});
      else {
        off(kSpiderSpawners);
        // The branch above is also reached while the spiders merely wait, for instance at P = 1
        // and Sp = 3, so the flag needs both final counts.
        if (P > 1 && Sp > 4) b = 1;
      }
      break;
    case 6: {
      // One freezer by the pick; the one before it in the row is switched off.
      static const char* kOn[4] = {"wallFreezer2", "wallFreezer3", "wallFreezer4", "wallFreezer4"};
      static const char* kOff[4] = {"wallFreezer1", "wallFreezer2", "wallFreezer3", "wallFreezer2"};
      if (Fz > 1)
        off(kWallFreezers), a = 1;
      else
        on({kOn[tempNum & 3]}), off({kOff[tempNum & 3]});
      // The mothers wait for `a`, which the freezer list above sets, so they can start in the same
      // frame that it ends.
      if (M > 1)
        off(kMothers), b = 1;
      else if (a == 1)
        on(kMothers);
      break;
    }
    case 7:
      if (Bo > 1)
        off(kBombs), a = 1;
      else
        on(kBombs);
      if (P < 1)
        on({"plane1"});
      else
        off({"plane1"}), b = 1;
      if (BP > 11 || Bo < 2)
        off(kBombPushers), c = 1;
      else
        on(kBombPushers);
      break;
  }
}

void lss1h_enemySetup::on(const Names& names) {
  for (const std::string& n : names) switchOn(n);
}
void lss1h_enemySetup::off(const Names& names) {
  for (const std::string& n : names) switchOff(n);
}

// Clears the spawners' own counters as well as the kind's sum. Plane spawners are neither ghost
// nor crawler spawners, so their counter is reached by component and field name.
void lss1h_enemySetup::zero(int kind, const Names& names) {
  for (const std::string& n : names) {
    if (scr_ghostSpawner* g = ghostSpawnerOf(n))
      g->ghostSpawned = 0;
    else if (scr_crawlerEggSpawner* cr = crawlerSpawnerOf(n))
      cr->crawlerCount = 0;
    else if (eng::GameObject* o = spawnerObject(n))
      if (int* sent = eng::fieldByName<int>(o->componentNamed("scr_planeSpawner"), "ghostSpawned")) *sent = 0;
  }
  // `minions` runs right after `rearm` and reads this sum, so it must not keep the old stage's
  // value.
  counterOf(kind) = 0;
}

// One draw sets both types, so a spawner gets either ballGhost with floater_helmet_dance or
// floater_dance with ballGhost_helmet.
void lss1h_enemySetup::pickFloater(const std::string& name) {
  scr_ghostSpawner* g = ghostSpawnerOf(name);
  if (!g) return;
  g->multipleGhost = true;
  const bool ball = coin();
  g->ghostType = ball ? "ballGhost" : "floater_dance";
  g->ghostType2 = ball ? "floater_helmet_dance" : "ballGhost_helmet";
}

// Each spawner draws for itself, so plain and shielded crawlers can mix within a stage.
void lss1h_enemySetup::pickCrawler(const std::string& name) {
  if (scr_crawlerEggSpawner* cr = crawlerSpawnerOf(name))
    cr->ghostName = coin() ? "ghost_crawler" : "ghost_crawler_shield";
}
