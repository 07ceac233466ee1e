#pragma once
#include <string>
#include <vector>

#include "game/waves/WaveScript.h"

namespace waves {

// A counted kind of a night: its total's and counter's field names and the spawner fields that
// feed it. A kind without a total only steers the waves (boxes): it is neither on the slider nor
// in the end check.
struct KindShape {
  std::string total;
  std::string counter;
  std::vector<std::string> spawners;
  bool onSlider = true;
  bool inEndCheck = true;
};

// One entry of a freezer schedule: a threshold field drawn once from lo..hi (inclusive); once
// the floaters reach it, `spawner` is on until the freezers pass `freezersAbove`, then off for
// good (the threshold becomes 999).
struct FreezerStep {
  int* threshold;
  int lo, hi;
  std::string spawner;
  int freezersAbove;
};

struct NightShape {
  float threshold = 4;
  std::vector<KindShape> kinds;
  int firstWave = 0;
  std::string timer = "timePause";
};

}  // namespace waves

// The nights after the first week: the kinds, counters, totals and spawner fields come from a
// shape (the same one binds the scene fields), the blocks from the night's constructor. Kind i of
// the shape is the bit 1 << i in the tests.
class TableNight : public WaveScript {
 public:
  int total(int kind) const { return totals_.at(kind); }
  int counter(int kind) const { return counters_.at(kind); }

 protected:
  explicit TableNight(const waves::NightShape& shape);

  template <class T>
  static void describeShape(eng::TypeBuilder<T>& b, const waves::NightShape& shape) {
    describeCommon(b);
    b.template field<int>("prevNumber2", &T::prevNumber2);
    b.template slot<float>(shape.timer, [](T& t) -> float& { return t.timerValue_; });
    int spawner = 0;
    for (size_t k = 0; k < shape.kinds.size(); ++k) {
      const waves::KindShape& kind = shape.kinds[k];
      if (!kind.total.empty())
        b.template slot<int>(kind.total, [k](T& t) -> int& { return t.totals_[k]; }).range(0, kMaxTotal);
      b.template slot<int>(kind.counter, [k](T& t) -> int& { return t.counters_[k]; });
      for (const std::string& name : kind.spawners) {
        const int j = spawner++;
        b.template slot<eng::GameObject*>(name, [j](T& t) -> eng::GameObject*& { return t.objects_[j]; });
      }
    }
  }

  // A rule, run first in the wave stage, that sends freezers at drawn floater counts.
  void freezerSchedule(std::vector<waves::FreezerStep> steps, waves::Kinds floaters, waves::Kinds freezers);

  // A kind's counter, for a night that clears it between its own recounts.
  int& counterOf(int kind) { return counters_.at(kind); }

  // The night's drop rule when it is a plain cascade.
  void setCascade(waves::Cascade c) { cascade_ = std::move(c); }
  void dropStep() override {
    if (cascade_) cascade(*cascade_);
  }

 private:
  std::optional<waves::Cascade> cascade_;
  float timerValue_ = 0;
  std::vector<int> totals_, counters_;
  std::vector<eng::GameObject*> objects_;
};
