#pragma once
// Walks a night's wave blocks by feeding spawner counts, as the week tables give them.
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/monsters/scr_ghostSpawner.h"
#include "game/waves/TableNight.h"
#include "game/waves/WaveFixture.h"

namespace walk {

constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

// One step: set these spawner counters, run a frame, then expect the wave, the timer (when
// given) and, once the wave stage runs again, exactly these spawners on. With `edge`, one less
// on the first counter is tried first and must leave the wave where it was.
struct Row {
  using Counts = std::vector<std::pair<std::string, int>>;
  using Names = std::vector<std::string>;
  Row(Counts s, int w, float t = kAny, Names o = {}, bool e = true,
      std::vector<std::pair<std::string, float>> i = {}, std::optional<Names> p = {})
      : set(std::move(s)),
        wave(w),
        timer(t),
        on(std::move(o)),
        edge(e),
        interval(std::move(i)),
        onInPause(std::move(p)) {}
  Counts set;
  int wave;
  float timer;
  Names on;
  bool edge;
  std::vector<std::pair<std::string, float>> interval;  // spawn intervals then
  std::optional<Names> onInPause;                       // on in the frame after the row's
};

// What a drop probe expects: with the budget at `count`, these counters make the drop rule act
// (drop, or change the budget) in one frame, or not.
struct Probe {
  std::vector<std::pair<std::string, int>> set;
  int count;
  bool acts;
};

struct Night {
  Night(const char* ty, float th, int first, int slider, std::vector<std::string> start, std::vector<Row> r,
        std::function<void(TableNight&)> prep = {})
      : type(ty),
        threshold(th),
        firstWave(first),
        kindsOnSlider(slider),
        onAtStart(std::move(start)),
        rows(std::move(r)),
        prepare(std::move(prep)) {}
  const char* type;
  float threshold;
  int firstWave;
  int kindsOnSlider;  // kinds whose totals make the slider's maximum
  std::vector<std::string> onAtStart;
  std::vector<Row> rows;
  std::function<void(TableNight&)> prepare;
};

// The probes of a plain cascade (x, then S cmp y) over the kinds fed by `in`; `out`, when given,
// feeds a kind outside the sum.
inline std::vector<Probe> cascade(const std::string& in, int x, waves::Cmp cmp, int y,
                                  const std::string& out = "") {
  std::vector<Probe> p{{{{in, x - 1}}, 2, false}, {{{in, x}}, 2, true}};
  if (cmp == waves::Cmp::Gt) {
    p.push_back({{{in, y}}, 3, false});
    p.push_back({{{in, y + 1}}, 3, true});
  } else {
    p.push_back({{{in, y - 1}}, 3, false});
    p.push_back({{{in, y}}, 3, true});
    p.push_back({{{in, y + 1}}, 3, false});
  }
  if (!out.empty()) p.push_back({{{in, x - 1}, {out, 1}}, 2, false});
  return p;
}

}  // namespace walk

class NightWalk : public WaveTest {
 protected:
  // Builds the registered night with a ghost spawner on every spawner field, all totals high
  // (so nothing ends) and the given budget.
  TableNight& build(const std::string& type, int totalPowerUp = 0) {
    const eng::ComponentType* t = eng::ComponentTypes::global().find(type);
    if (!t) throw std::logic_error("no night " + type);
    eng::Staging st(engine);
    papa = &st.create("ghostPapa");
    std::vector<std::string> spawners;
    for (const eng::FieldDesc& f : t->fields)
      if (f.kind == eng::FieldKind::ObjectRef && f.name != "ghostPapa" &&
          f.name.rfind("powerSpawner", 0) != 0)
        spawners.push_back(f.name);
    for (const std::string& n : spawners) {
      eng::GameObject& o = st.create(n, papa);
      o.setActive(false);
      o.addComponent<scr_ghostSpawner>().spawnInterval = 1e9f;
      objects[n] = &o;
    }
    drop1 = &st.create("powerSpawner1");
    drop2 = &st.create("powerSpawner2");
    drop1->setActive(false);
    drop2->setActive(false);
    eng::GameObject& s = st.create("enemyCount");
    s.setTag("enemyCountSlider");
    slider = &s.addComponent<eng::Slider>();
    auto& night = static_cast<TableNight&>(st.create("waveScript").addComponent(t->make()));
    night.ghostPapa = papa;
    night.powerSpawner1 = drop1;
    night.powerSpawner2 = drop2;
    night.totalPowerUp = totalPowerUp;
    for (const std::string& n : spawners) EXPECT_EQ(t->field(n)->setRefs(night, {objects.at(n)}), "");
    for (const eng::FieldDesc& f : t->fields)
      if (f.kind == eng::FieldKind::Int && f.name.rfind("total", 0) == 0 && f.name != "totalPowerUp")
        *static_cast<int*>(f.address(night)) = 999;
    engine.commit(st);
    frames(1);  // first ticks
    return night;
  }

  std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  void set(const std::vector<std::pair<std::string, int>>& counts) {
    for (const auto& [name, v] : counts) spawned(name) = v;
  }
  // Within a pause: frames until one runs the wave stage.
  void toWaveStage(const TableNight& night) {
    if (night.timer() > night.threshold()) return;
    for (int guard = 0; guard < 60 * 60; ++guard) {
      frames(1);
      if (night.inWaveStage()) return;
    }
    ADD_FAILURE() << "the pause never ended";
  }

  void walkNight(const walk::Night& w) {
    SCOPED_TRACE(w.type);
    clearWorld();
    TableNight& night = build(w.type);
    if (w.prepare) w.prepare(night);
    EXPECT_FLOAT_EQ(night.threshold(), w.threshold);
    EXPECT_EQ(night.wave, w.firstWave);
    start();
    seconds(w.threshold - 0.05);
    EXPECT_TRUE(switchedOn().empty()) << "the first wave waits for the threshold";
    toWaveStage(night);
    EXPECT_EQ(switchedOn(), sorted(w.onAtStart));
    EXPECT_FLOAT_EQ(slider->maxValue, 999.f * w.kindsOnSlider);
    int row = 0;
    for (const walk::Row& r : w.rows) {
      SCOPED_TRACE("row " + std::to_string(row++));
      if (r.edge && !r.set.empty()) {
        const int wave = night.wave;
        auto less = r.set;
        less[0].second -= 1;
        set(less);
        frames(1);
        ASSERT_EQ(night.wave, wave) << "one short of the row's counts";
        toWaveStage(night);
      }
      set(r.set);
      frames(1);
      ASSERT_EQ(night.wave, r.wave);
      if (r.timer == r.timer) {
        EXPECT_FLOAT_EQ(night.timer(), r.timer);
      }
      if (r.onInPause) {
        frames(1);
        EXPECT_EQ(switchedOn(), sorted(*r.onInPause)) << "in the pause";
      }
      toWaveStage(night);
      EXPECT_EQ(switchedOn(), sorted(r.on));
      for (const auto& [name, seconds] : r.interval)
        EXPECT_FLOAT_EQ(objects.at(name)->getComponent<scr_ghostSpawner>()->spawnInterval, seconds) << name;
    }
  }

  // Each probe on a fresh night, in the wave stage, with the drop points put away.
  void probeDrops(const char* type, const std::vector<walk::Probe>& probes) {
    SCOPED_TRACE(type);
    int i = 0;
    for (const walk::Probe& p : probes) {
      SCOPED_TRACE("probe " + std::to_string(i++));
      clearWorld();
      TableNight& night = build(type, p.count);
      start();
      toWaveStage(night);
      set(p.set);
      frames(1);
      const bool acted = night.powerUpCount != p.count || drop1->activeSelf() || drop2->activeSelf();
      EXPECT_EQ(acted, p.acts);
    }
  }
};
