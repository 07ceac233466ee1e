/*
 * Builds a night from a shape, giving each kind a total and a counter and each spawner an object
 * slot. Slots are numbered in shape order here and in `describeShape()`, so both must be given the
 * same shape.
 */
#include "game/waves/TableNight.h"

#include "engine/core/Random.h"

TableNight::TableNight(const waves::NightShape& shape)
    : WaveScript(shape.threshold, timerValue_, shape.firstWave) {
  // Sized once: the kinds and spawners keep pointers into these.
  totals_.assign(shape.kinds.size(), 0);
  counters_.assign(shape.kinds.size(), 0);
  size_t spawners = 0;
  for (const waves::KindShape& k : shape.kinds) spawners += k.spawners.size();
  objects_.assign(spawners, nullptr);
  size_t j = 0;
  for (size_t i = 0; i < shape.kinds.size(); ++i) {
    const waves::KindShape& k = shape.kinds[i];
    const bool counted = !k.total.empty();
    const int kind = addKind(totals_[i], counters_[i], counted && k.onSlider, counted && k.inEndCheck);
    for (const std::string& name : k.spawners) addSpawner(name, objects_[j++], kind);
  }
}

void TableNight::freezerSchedule(std::vector<waves::FreezerStep> steps, waves::Kinds floaters,
                                 waves::Kinds freezers) {
  constexpr int kDone = 999;
  rule({}).alsoEachFrame([this, steps = std::move(steps), floaters, freezers] {
    // Zero means not drawn yet. The upper bound of `range()` is exclusive, hence the + 1: lo 3 and
    // hi 5 draw 3, 4 or 5.
    for (const waves::FreezerStep& s : steps)
      if (*s.threshold == 0) *s.threshold = eng::Random::range(s.lo, s.hi + 1);
    for (const waves::FreezerStep& s : steps) {
      if (count(floaters) < *s.threshold) continue;
      switchOn(s.spawner);
      // Tested in the same frame as the switch-on, so a spawner whose freezers are already past
      // the limit goes straight off again.
      if (count(freezers) > s.freezersAbove) {
        switchOff(s.spawner);
        *s.threshold = kDone;
      }
    }
  });
}
