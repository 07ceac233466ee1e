#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace eng {
class Engine;
class GameObject;
class Slider;
}  // namespace eng
class scr_ghostSpawner;
class scr_crawlerEggSpawner;

namespace waves {

enum class Cmp { Gt, Ge, Lt, Le, Eq };
bool compare(int value, Cmp cmp, int limit);

// A set of counted kinds: bit i is the night's kind i.
using Kinds = unsigned;
inline constexpr Kinds kAll = ~0u;
// Stands for "the sum of every counted kind" in a test.
inline constexpr int kAllKinds = -1;

// One comparison a rule or an advance needs: the sum of some kinds' counters, the wave number,
// or anything else the night asks (`fn`).
struct Test {
  enum class Of { Count, Wave, Fn } of = Of::Count;
  Kinds kinds = kAll;
  Cmp cmp = Cmp::Gt;
  int limit = 0;
  std::function<bool()> fn;
};
using Cond = std::vector<Test>;  // all must hold; empty holds

// `n(F | C) > 5`, `waveNo <= 2`: tests written as the tables write them.
struct Counted {
  Kinds kinds;
};
inline Counted n(Kinds k) { return {k}; }
struct WaveNumber {};
inline constexpr WaveNumber waveNo{};
Test operator>(Counted c, int v);
Test operator>=(Counted c, int v);
Test operator<(Counted c, int v);
Test operator<=(Counted c, int v);
Test operator==(Counted c, int v);
Test operator>(WaveNumber, int v);
Test operator>=(WaveNumber, int v);
Test operator<(WaveNumber, int v);
Test operator<=(WaveNumber, int v);
Test check(std::function<bool()> fn);
Cond operator&&(Test a, Test b);
Cond operator&&(Cond a, Test b);
// lo <= the sum <= hi
Cond between(Kinds k, int lo, int hi);

// What a rule does when its condition holds.
struct Act {
  std::vector<std::string> on, off;
  std::vector<std::pair<std::string, float>> interval;  // a general spawner's `spawnInterval`
  unsigned parts = 0;  // the parts of the wave this marks done, for this frame
  std::function<void()> fn;
};
// One line of a block: the first branch whose condition holds acts (an empty condition is the
// "otherwise").
struct Branch {
  Cond cond;
  Act act;
};
using Line = std::vector<Branch>;

// An advance: when its tests hold and its parts are done, it switches `off`, then (unless it is
// terminal) sets `wave` and the timer.
struct Advance {
  Cond cond;
  unsigned parts = 0;
  std::vector<std::string> off;
  std::optional<std::pair<int, float>> to;  // next wave, timer reset
  bool closed = false;
};

// One step of a night's wave stage: a wave block (run while `wave` equals its number) or a rule
// guarded by its own condition. Its lines run in order every frame it runs, then the first of
// its advances that holds acts.
struct Block {
  std::optional<int> wave;
  Cond guard;
  std::vector<Line> lines;
  std::vector<Advance> advances;

  Block& switchOn(std::vector<std::string> names) { return act({.on = std::move(names)}); }
  Block& switchOff(std::vector<std::string> names) { return act({.off = std::move(names)}); }
  Block& alsoEachFrame(std::function<void()> f) { return act({.fn = std::move(f)}); }
  Block& act(Act a) { return line({{{}, std::move(a)}}); }
  Block& line(Line l) {
    lines.push_back(std::move(l));
    return *this;
  }
  // On while `c` holds, off otherwise.
  Block& onWhile(std::vector<std::string> names, Cond c) {
    return line({{std::move(c), {.on = names}}, {{}, {.off = names}}});
  }
  Block& onWhile(std::vector<std::string> names, Test t) {
    return onWhile(std::move(names), Cond{std::move(t)});
  }
  // Switched on while `c` holds and left as it is otherwise.
  Block& onIf(std::vector<std::string> names, Cond c) {
    return line({{std::move(c), {.on = std::move(names)}}});
  }
  Block& onIf(std::vector<std::string> names, Test t) { return onIf(std::move(names), Cond{std::move(t)}); }
  Block& interval(const std::string& spawner, float seconds) {
    return act({.interval = {{spawner, seconds}}});
  }

  Block& when(Test t) {
    open().cond.push_back(std::move(t));
    return *this;
  }
  Block& when(Cond c) {
    for (Test& t : c) open().cond.push_back(std::move(t));
    return *this;
  }
  Block& when(Cmp cmp, int limit, int kind = kAllKinds) {
    return when(Test{.kinds = kind == kAllKinds ? kAll : Kinds{1} << kind, .cmp = cmp, .limit = limit});
  }
  Block& whenDone(unsigned parts) {
    open().parts |= parts;
    return *this;
  }
  Block& thenOff(std::vector<std::string> names) {
    open().off = std::move(names);
    return *this;
  }
  Block& then(int nextWave, float timerReset) {
    open().to = std::make_pair(nextWave, timerReset);
    advances.back().closed = true;
    return *this;
  }

 private:
  Advance& open() {
    if (advances.empty() || advances.back().closed) advances.emplace_back();
    return advances.back();
  }
};

// Chance cascade on the sum S of `kinds`: step 1 at S == x with two left in the budget, step 2
// while S passes the second test with three.
struct Cascade {
  int x = 0;
  Cmp secondCmp = Cmp::Gt;
  int y = 0;
  bool step1DropsLow = false;  // step 1 drops on a draw below 5 (else on 5 or more)
  int step2MinDraw = 3;        // step 2 drops on a draw of at least this
  Kinds kinds = kAll;
  std::function<bool()> step2AlsoIf;  // a further condition of step 2
};

}  // namespace waves

// What every night's wave script shares: the start gate, `ghostPapa`, the wave timer, the counters
// as sums of spawner counters, the slider, the wave stage or pause, the roaming spawners, the drop
// step and the end check. A night fills in its spawners, kinds, blocks and drop rule.
class WaveScript : public eng::Component {
 public:
  // Scene values.
  eng::GameObject* ghostPapa = nullptr;
  eng::GameObject* powerSpawner1 = nullptr;
  eng::GameObject* powerSpawner2 = nullptr;
  int totalPowerUp = 0;

  // Run state.
  int powerUpCount = 0;
  int wave = 0;
  int prevNumber = 0;
  int prevNumber2 = 0;
  eng::Slider* enemySlider = nullptr;

  void onStart() override;
  void onFrame() override;

  // For the night's own rules and for tests.
  float timer() const { return *timer_; }
  float threshold() const { return threshold_; }
  // True after a frame whose timer was above the threshold (the wave stage ran).
  bool inWaveStage() const { return waveStage_; }
  // Sum of the counted kinds' counters / totals.
  int spawnedSum() const { return count(waves::kAll); }
  int totalSum() const;
  int count(waves::Kinds kinds) const;
  bool spent() const;
  bool holds(const waves::Cond& c) const;
  eng::GameObject* spawnerObject(const std::string& name) const;
  scr_ghostSpawner* ghostSpawnerOf(const std::string& name) const;
  scr_crawlerEggSpawner* crawlerSpawnerOf(const std::string& name) const;
  static int liveMonsters(const eng::Engine& engine);

 protected:
  WaveScript(float threshold, float& timerField, int firstWave = 0);

  // Totals and budgets a scene may give: far above any night's, and never negative.
  static constexpr int kMaxTotal = 1000;

  // Binds the fields every night has.
  template <class T>
  static void describeCommon(eng::TypeBuilder<T>& b) {
    b.template field<eng::GameObject*>("ghostPapa", &T::ghostPapa)
        .template field<eng::GameObject*>("powerSpawner1", &T::powerSpawner1)
        .template field<eng::GameObject*>("powerSpawner2", &T::powerSpawner2)
        .template field<int>("totalPowerUp", &T::totalPowerUp)
        .range(0, kMaxTotal)
        .template field<int>("powerUpCount", &T::powerUpCount)
        .template field<int>("wave", &T::wave)
        .template field<int>("prevNumber", &T::prevNumber);
  }

  // Set-up, from the night's constructor. A kind is a total and the counter that sums its
  // spawners; `onSlider` and `inEndCheck` say whether its numbers count there (a kind that only
  // steers the waves is in neither). A spawner is a scene field of the night feeding one kind.
  int addKind(int& total, int& counter, bool onSlider = true, bool inEndCheck = true);
  void addSpawner(const std::string& name, eng::GameObject*& field, int kind);
  waves::Block& block(int waveNumber);
  // A rule between the blocks, run in the wave stage when its condition holds.
  waves::Block& rule(waves::Cond guard);
  // What the pause does instead of switching every spawner off.
  waves::Block& pause();
  // A rule run every frame after the wave stage or the pause.
  waves::Block& afterStage(waves::Cond guard = {});
  struct Roam {
    std::string spawner, first, second;
    bool firstOnLowDraw = true;  // a draw below 5 picks `first` (else a draw above 4 does)
    bool wholePosition = true;   // false: only x follows the anchor
  };
  void setRoam(Roam r) { roams_.push_back({std::move(r), &prevNumber}); }
  // A second roaming spawner, followed in `prevNumber2`.
  void setSecondRoam(Roam r) { roams_.push_back({std::move(r), &prevNumber2}); }
  void switchAllOffWhenSpent() { offWhenSpent_ = true; }

  // The night's drop rule; runs every frame after the roaming step.
  virtual void dropStep() {}
  // Pieces of the frame a night may replace (the boss night: a timer that stops while the boss
  // fights, its stage on the slider, no end check of its own).
  virtual bool timerRuns() const { return true; }
  virtual int sliderMaximum() const { return totalSum(); }
  virtual int sliderValue() const;
  virtual void endCheck();
  void setTimer(float seconds) { *timer_ = seconds; }
  // Drop helpers: `drop` picks a point by a draw (below 5: powerSpawner2, so above 4:
  // powerSpawner1, which is how the tables' mirrored wording comes out too), `dropAt` uses one.
  void drop();
  void dropAt(eng::GameObject* point);
  // Every frame: when `condition` holds and the count is k, drop and count down.
  void oneShot(bool condition, int k);
  // Every frame: when `condition` holds, the count is k, more than `moreLiveThan` monsters are on
  // screen (a negative value skips the census) and a draw is above 4, drop and count down.
  void chanceDrop(bool condition, int k, int moreLiveThan);
  void cascade(const waves::Cascade& c);

  void switchOn(const std::string& name);
  void switchOff(const std::string& name);
  void switchAllOff();
  void setInterval(const std::string& name, float seconds);

 private:
  struct Kind {
    int* total;
    int* counter;
    bool onSlider, inEndCheck;
  };
  struct Spawner {
    std::string name;
    eng::GameObject** field;
    int kind;
    eng::GameObject* obj = nullptr;
    int* count = nullptr;  // the spawner component's counter
    scr_ghostSpawner* ghost = nullptr;
    scr_crawlerEggSpawner* crawler = nullptr;
  };
  struct Roaming {
    Roam r;
    int* prev;
  };
  const Spawner* find(const std::string& name) const;
  void checkNames(const std::vector<waves::Block>& steps) const;
  bool test(const waves::Test& t) const;
  void recount();
  void updateSlider();
  void run(const waves::Block& b);
  void apply(const waves::Act& a, unsigned& parts);
  void roamStep();

  float threshold_;
  float* timer_;
  int firstWave_;
  bool waveStage_ = false;
  bool offWhenSpent_ = false;
  std::vector<Kind> kinds_;
  std::vector<Spawner> spawners_;
  std::vector<waves::Block> blocks_, pause_, after_;
  std::vector<Roaming> roams_;
};
