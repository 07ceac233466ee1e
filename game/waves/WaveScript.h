#pragma once
#include <functional>
#include <optional>
#include <string>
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

// Stands for "the sum of every counted kind" in a test.
inline constexpr int kAllKinds = -1;

struct Test {
  int kind = kAllKinds;
  Cmp cmp = Cmp::Gt;
  int limit = 0;
};

// One wave block: while `wave` equals its number it switches its sets every frame, runs its extra
// work, then tests its advance condition (all tests must hold).
struct Block {
  int wave = 0;
  std::vector<std::string> on;
  std::vector<std::string> off;
  std::function<void()> during;         // extra per-frame work, after the switching
  std::vector<Test> tests;              // empty: never advances
  std::vector<std::string> offWhenDone;  // switched off when the tests hold
  bool advances = false;                // false: a terminal block (only offWhenDone acts)
  int next = 0;
  float reset = 0;

  Block& switchOn(std::vector<std::string> names) { on = std::move(names); return *this; }
  Block& switchOff(std::vector<std::string> names) { off = std::move(names); return *this; }
  Block& alsoEachFrame(std::function<void()> f) { during = std::move(f); return *this; }
  Block& when(Cmp cmp, int limit, int kind = kAllKinds) { tests.push_back({kind, cmp, limit}); return *this; }
  Block& thenOff(std::vector<std::string> names) { offWhenDone = std::move(names); return *this; }
  Block& then(int nextWave, float timerReset) { advances = true; next = nextWave; reset = timerReset; return *this; }
};

// Chance cascade on the sum S of the counted kinds: step 1 at S == x with two left in the budget,
// step 2 while S passes the second test with three.
struct Cascade {
  int x = 0;
  Cmp secondCmp = Cmp::Gt;
  int y = 0;
  bool step1DropsLow = false;  // step 1 drops on a draw below 5 (else on 5 or more)
  int step2MinDraw = 3;        // step 2 drops on a draw of at least this
};

}  // namespace waves

// What every night's wave script shares: the start gate, `ghostPapa`, the wave timer, the counters
// as sums of spawner counters, the slider, the wave stage or pause, the roaming spawner, the drop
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
  eng::Slider* enemySlider = nullptr;

  void onStart() override;
  void onFrame() override;

  // For the night's own rules and for tests.
  float timer() const { return *timer_; }
  float threshold() const { return threshold_; }
  // Sum of the counted kinds' counters / totals.
  int spawnedSum() const;
  int totalSum() const;
  bool spent() const;
  eng::GameObject* spawnerObject(const std::string& name) const;
  scr_ghostSpawner* ghostSpawnerOf(const std::string& name) const;
  scr_crawlerEggSpawner* crawlerSpawnerOf(const std::string& name) const;
  static int liveMonsters(const eng::Engine& engine);

 protected:
  WaveScript(float threshold, float& timerField, int firstWave = 0);

  // Binds the fields every night has.
  template <class T>
  static void describeCommon(eng::TypeBuilder<T>& b) {
    b.template field<eng::GameObject*>("ghostPapa", &T::ghostPapa)
        .template field<eng::GameObject*>("powerSpawner1", &T::powerSpawner1)
        .template field<eng::GameObject*>("powerSpawner2", &T::powerSpawner2)
        .template field<int>("totalPowerUp", &T::totalPowerUp)
        .template field<int>("powerUpCount", &T::powerUpCount)
        .template field<int>("wave", &T::wave)
        .template field<int>("prevNumber", &T::prevNumber);
  }

  // Set-up, from the night's constructor. A kind is a total and the counter that sums its
  // spawners; a spawner is a scene field of the night feeding one kind.
  int addKind(int& total, int& counter);
  void addSpawner(const std::string& name, eng::GameObject*& field, int kind);
  waves::Block& block(int waveNumber);
  struct Roam {
    std::string spawner, first, second;
    bool firstOnLowDraw = true;  // a draw below 5 picks `first` (else a draw above 4 does)
    bool wholePosition = true;   // false: only x follows the anchor
  };
  void setRoam(Roam r) { roam_ = std::move(r); }
  void switchAllOffWhenSpent() { offWhenSpent_ = true; }

  // The night's drop rule; runs every frame after the roaming step.
  virtual void dropStep() {}
  // True in a frame whose timer was above the threshold (the wave stage ran).
  bool inWaveStage() const { return waveStage_; }

  // Drop helpers: `drop` picks a point by a draw (below 5: powerSpawner2), `dropAt` uses one.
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

 private:
  struct Kind {
    int* total;
    int* counter;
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
  const Spawner* find(const std::string& name) const;
  void recount();
  void updateSlider();
  void runBlocks();
  void roamStep();
  void endCheck();

  float threshold_;
  float* timer_;
  int firstWave_;
  bool waveStage_ = false;
  bool offWhenSpent_ = false;
  std::vector<Kind> kinds_;
  std::vector<Spawner> spawners_;
  std::vector<waves::Block> blocks_;
  std::optional<Roam> roam_;
};
