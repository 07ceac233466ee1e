// The first week's wave tables, night by night: counts are fed to the spawners and the waves,
// the spawners switched on, the timer resets, the drops and the roaming spawner's anchors are
// checked at every step. Any one number of a table changed makes a step fail.
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "engine/core/Transform.h"
#include "game/state/SaveKeys.h"
#include "game/waves/WaveFixture.h"
#include "game/waves/lss1a_enemySetup.h"
#include "game/waves/lss2a_enemySetup.h"
#include "game/waves/lss3a_enemySetup.h"
#include "game/waves/lss4a_enemySetup.h"
#include "game/waves/lss5a_enemySetup.h"
#include "game/waves/lss6a_enemySetup.h"
#include "game/waves/lss7a_enemySetup.h"

namespace {

using Names = std::vector<std::string>;
using Set = std::set<std::string>;
constexpr float kNoReset = NAN;  // the block does not touch the timer

// A wave's advance: `below` keeps the wave, `at` moves it to `next` with the timer at `reset`
// (on the frame it happens, after what `offOnAdvance` names is switched off in that frame).
struct Advance {
  int below, at, next;
  float reset;
};
struct Wave {
  int wave;
  Set on;  // exactly these while the wave runs
  std::optional<Advance> advance;
};
struct Roam {
  bool wholePosition;  // else x only
};
// One drop step: live monsters on screen, the count fed, the draws the frame's rules take,
// and where a power-up shows (0 none, 1 or 2 the drop point) with the count left.
struct DropStep {
  int ghosts, fed;
  std::function<bool(int, int)> draws;  // the first two draws of the frame; null: any
  int shownAt, countAfter;
};

class WeekOneTables : public WaveTest {
 public:
  using Make = WaveScript& (WeekOneTables::*)(const char* type, const Names&, int);
  struct Night {
    const char* type;
    Make make;
    float threshold;
    Names spawners;
    std::vector<Wave> waves;
    std::optional<Roam> roam;
    int totalPowerUp;
    std::vector<DropStep> drops;
    bool dropsOnlyInTheWaveStage = false;
  };

  template <class S>
  static Make maker() {
    return &WeekOneTables::make<S>;
  }

 protected:
  template <class S>
  WaveScript& make(const char* type, const Names& spawners, int totalPowerUp) {
    return makeNight<S>(type, spawners, 1000, totalPowerUp);
  }
  WeekOneTables() {
    store->saveBool(keys::introPowerUp, true);  // the tutorial has its own test
  }

  WaveScript& fresh(const Night& n, int totalPowerUp) {
    clearWorld();
    store->saveBool(keys::introPowerUp, true);
    return (this->*n.make)(n.type, n.spawners, totalPowerUp);
  }
  void feed(int n) {
    spawned("spawner1") = n;  // every week-one spawner counts as an enemy
  }
  Set onNow() {
    auto v = switchedOn();
    return {v.begin(), v.end()};
  }
  // Frames until the wave stage runs (the timer passes the threshold), at most 20 s.
  void untilWaveStage(const WaveScript& s, float threshold) {
    for (int guard = 0; guard < 1200 && s.timer() <= threshold; ++guard) frames(1);
  }
  // Seeds the generator so that the next frame's first two draws pass `want`.
  static void seedFor(const std::function<bool(int, int)>& want) {
    for (unsigned seed = 1; seed < 10000; ++seed) {
      eng::Random::seed(seed);
      const int a = eng::Random::range(0, 10), b = eng::Random::range(0, 10);
      if (want(a, b)) {
        eng::Random::seed(seed);
        return;
      }
    }
    ADD_FAILURE() << "no seed gives those draws";
  }
  int shownAt() { return drop1->activeSelf() ? 1 : drop2->activeSelf() ? 2 : 0; }
};

bool low(int d) { return d < 5; }

const std::vector<WeekOneTables::Night>& nights() {
  using W = WeekOneTables;
  static const std::vector<W::Night> table = {
      {"lss1a_enemySetup",
       W::maker<lss1a_enemySetup>(),
       3,
       {"spawner1", "spawner2"},
       {{0, {"spawner1"}, Advance{2, 3, 1, 0}},
        {1, {"spawner2"}, Advance{5, 6, 2, 0}},
        {2, {"spawner1", "spawner2"}, Advance{7, 8, 3, -1}},
        {3, {"spawner1", "spawner2"}, Advance{9, 10, 3, kNoReset}}},  // both off, no further wave
       std::nullopt,
       0,
       {}},
      {"lss2a_enemySetup",
       W::maker<lss2a_enemySetup>(),
       3,
       {"spawner1", "spawner2", "spawner3"},
       {{0, {"spawner3"}, Advance{3, 4, 1, -1}},
        {1, {"spawner1", "spawner2"}, Advance{11, 12, 2, 3}},
        {2, {"spawner3"}, std::nullopt}},
       Roam{true},
       2,
       {{0, 7, nullptr, 0, 2}, {0, 8, [](int a, int) { return low(a); }, 2, 1}, {0, 9, nullptr, 0, 1}}},
      {"lss3a_enemySetup",
       W::maker<lss3a_enemySetup>(),
       4,
       {"spawner1", "spawner2", "spawner3"},
       {{0, {"spawner3"}, Advance{2, 3, 1, 0}},
        {1, {"spawner1", "spawner2", "spawner3"}, Advance{5, 6, 2, 0}},
        {2, {"spawner1", "spawner2"}, Advance{11, 12, 3, 0}},
        {3, {"spawner1", "spawner2", "spawner3"}, std::nullopt}},
       Roam{true},
       2,
       {{5, 5, nullptr, 0, 2},
        {4, 6, nullptr, 0, 2},
        {5, 6, [](int a, int) { return a <= 4; }, 0, 2},
        {5, 6, [](int a, int b) { return a > 4 && !low(b); }, 1, 1}}},
      {"lss4a_enemySetup",
       W::maker<lss4a_enemySetup>(),
       3,
       {"spawner1", "spawner2", "spawner3", "spawner4"},
       {{0, {"spawner1"}, Advance{2, 3, 1, 0}},
        {1, {"spawner2"}, Advance{5, 6, 2, 0}},
        {2, {"spawner1", "spawner2"}, Advance{9, 10, 3, 0}},
        {3, {"spawner3", "spawner2"}, Advance{15, 16, 5, 2}},
        {5, {}, std::nullopt}},
       Roam{true},
       2,
       {{3, 5, nullptr, 0, 2},
        {2, 6, nullptr, 0, 2},
        {3, 6, [](int a, int b) { return a > 4 && low(b); }, 2, 1}}},
      {"lss5a_enemySetup",
       W::maker<lss5a_enemySetup>(),
       4,
       {"spawner1", "spawner2", "spawner3", "spawner4", "spawner5", "spawner6"},
       {{0, {"spawner4", "spawner1"}, Advance{2, 3, 1, 0}},
        {1, {"spawner3"}, Advance{6, 7, 2, -1}},
        {2, {"spawner4", "spawner3"}, Advance{10, 11, 3, 3}},
        {3, {"spawner1", "spawner2", "spawner5", "spawner6"}, Advance{13, 14, 5, 0}},
        {5, {}, std::nullopt}},
       Roam{true},
       2,
       {{3, 5, nullptr, 0, 2},
        {2, 12, nullptr, 0, 2},
        {0, 11, [](int a, int) { return a <= 4; }, 0, 2},
        {0, 11, [](int a, int b) { return a > 4 && !low(b); }, 1, 1}}},
      {"lss6a_enemySetup",
       W::maker<lss6a_enemySetup>(),
       4,
       {"spawner1", "spawner2", "spawner3", "spawner4", "spawner5", "spawner6", "spawner7"},
       {{0, {"spawner3"}, Advance{3, 4, 1, 0}},
        {1, {"spawner1", "spawner4", "spawner3"}, Advance{6, 7, 2, 0}},
        {2, {"spawner2", "spawner5"}, Advance{11, 12, 3, 0}},
        {3, {"spawner1", "spawner5", "spawner6", "spawner7"}, std::nullopt}},
       Roam{false},
       2,
       {{2, 8, nullptr, 0, 2}, {3, 8, [](int a, int b) { return a > 4 && low(b); }, 2, 1}}},
      {"lss7a_enemySetup",
       W::maker<lss7a_enemySetup>(),
       4,
       {"spawner1", "spawner2", "spawner3", "spawner_sp1", "spawner_sp2", "spawner_sp3", "spawner_sp4",
        "spawner_sp5", "spawner_sp6"},
       {{0, {"spawner3"}, Advance{3, 4, 1, -1}},
        {1, {"spawner_sp1", "spawner_sp4"}, Advance{6, 7, 2, -2}},
        {2, {"spawner1", "spawner2"}, Advance{10, 11, 3, 0}},
        {3, {"spawner_sp3", "spawner_sp6"}, Advance{13, 14, 4, 0}},
        {4, {"spawner_sp1", "spawner_sp2", "spawner_sp5", "spawner_sp6"}, Advance{20, 21, 5, -3}},
        {5, {"spawner_sp2", "spawner_sp3", "spawner_sp4", "spawner_sp5"}, std::nullopt}},
       Roam{true},
       6,
       // The ladder, through powerSpawner1 only: > 6 with 6, > 13 with 5, > 20 with 4 …
       {{0, 6, nullptr, 0, 6},
        {0, 7, nullptr, 1, 5},
        {0, 13, nullptr, 0, 5},
        {0, 14, nullptr, 1, 4},
        {0, 20, nullptr, 0, 4},
        {0, 21, nullptr, 1, 3},
        {0, 27, nullptr, 0, 3},
        {0, 28, nullptr, 1, 2},
        {0, 34, nullptr, 0, 2},
        {0, 35, nullptr, 1, 1},
        {0, 41, nullptr, 0, 1},
        {0, 42, nullptr, 1, 0}},
       true},
  };
  return table;
}

}  // namespace

TEST_F(WeekOneTables, EachNightWalksItsWaves) {
  for (const Night& n : nights()) {
    SCOPED_TRACE(n.type);
    WaveScript& s = fresh(n, 0);
    start();
    seconds(n.threshold - 0.1);
    EXPECT_EQ(onNow(), Set{}) << "nothing before the first " << n.threshold << " s";
    for (const Wave& w : n.waves) {
      SCOPED_TRACE("wave " + std::to_string(w.wave));
      untilWaveStage(s, n.threshold);
      ASSERT_EQ(s.wave, w.wave);
      EXPECT_EQ(onNow(), w.on);
      if (!w.advance) {
        feed(999);
        frames(2);
        EXPECT_EQ(s.wave, w.wave) << "a final wave";
        continue;
      }
      const Advance& a = *w.advance;
      feed(a.below);
      frames(1);
      EXPECT_EQ(s.wave, w.wave) << a.below << " keeps the wave";
      EXPECT_EQ(onNow(), w.on);
      feed(a.at);
      frames(1);
      EXPECT_EQ(s.wave, a.next) << a.at << " moves it on";
      if (std::isnan(a.reset)) {
        EXPECT_EQ(onNow(), Set{}) << "switched off for good";
        continue;
      }
      EXPECT_FLOAT_EQ(s.timer(), a.reset);
      if (a.reset < n.threshold - 0.02f) {
        frames(1);
        EXPECT_EQ(onNow(), Set{}) << "the pause";
        seconds(n.threshold - a.reset - 0.1);
        EXPECT_EQ(onNow(), Set{}) << "still the pause";
      }
    }
  }
}

// After each spawn the roaming spawner moves to an anchor: a draw below 5 picks spawner2.
TEST_F(WeekOneTables, RoamingSpawnerTakesTheAnchorItsDrawPicks) {
  for (const Night& n : nights()) {
    SCOPED_TRACE(n.type);
    fresh(n, 0);
    objects["spawner1"]->transform().setPosition({-5, 4, 0});
    objects["spawner2"]->transform().setPosition({5, 3, 0});
    const bool hasThird = objects.count("spawner3") > 0;
    if (hasThird) objects["spawner3"]->transform().setPosition({0, 4.5f, 0});
    start();
    frames(1);
    if (!n.roam) {
      ASSERT_FALSE(hasThird);
      spawned("spawner1") = 1;
      frames(1);
      EXPECT_FLOAT_EQ(objects["spawner1"]->transform().position().x, -5) << "nothing roams";
      continue;
    }
    for (const bool drawLow : {true, false, true}) {
      seedFor([drawLow](int a, int) { return low(a) == drawLow; });
      spawned("spawner3") += 1;
      frames(1);
      const eng::Vec3 p = objects["spawner3"]->transform().position();
      EXPECT_FLOAT_EQ(p.x, drawLow ? 5 : -5);
      EXPECT_FLOAT_EQ(p.y, n.roam->wholePosition ? (drawLow ? 3 : 4) : 4.5f);
    }
  }
}

TEST_F(WeekOneTables, DropsComeAtTheirCountsThroughThePointTheirDrawPicks) {
  for (const Night& n : nights()) {
    SCOPED_TRACE(n.type);
    WaveScript& s = fresh(n, n.totalPowerUp);
    EXPECT_EQ(s.powerUpCount, n.totalPowerUp);
    std::vector<eng::GameObject*> live;
    start();
    untilWaveStage(s, n.threshold);
    for (const DropStep& d : n.drops) {
      SCOPED_TRACE("fed " + std::to_string(d.fed) + ", " + std::to_string(d.ghosts) + " on screen");
      while (static_cast<int>(live.size()) < d.ghosts) live.push_back(&ghost());
      while (static_cast<int>(live.size()) > d.ghosts) {
        engine.destroyImmediate(*live.back());
        live.pop_back();
      }
      drop1->setActive(false);
      drop2->setActive(false);
      if (n.dropsOnlyInTheWaveStage) untilWaveStage(s, n.threshold);
      if (d.draws) seedFor(d.draws);
      feed(d.fed);
      frames(1);
      EXPECT_EQ(shownAt(), d.shownAt);
      EXPECT_EQ(s.powerUpCount, d.countAfter);
    }
  }
}
