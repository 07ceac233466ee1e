/*
 * Turns a night's list of spawner names into registered spawners that all feed one counter. The
 * name table is shared by the constructor, which registers the fields, and `describeNight()`,
 * which binds them, so both accept the same 13 names.
 */
#include "game/waves/OneKindNight.h"

#include <array>
#include <stdexcept>

namespace {
struct Field {
  const char* name;
  eng::GameObject* OneKindNight::*member;
};
const std::array<Field, 13> kFields{{
    {"spawner1", &OneKindNight::spawner1},
    {"spawner2", &OneKindNight::spawner2},
    {"spawner3", &OneKindNight::spawner3},
    {"spawner4", &OneKindNight::spawner4},
    {"spawner5", &OneKindNight::spawner5},
    {"spawner6", &OneKindNight::spawner6},
    {"spawner7", &OneKindNight::spawner7},
    {"spawner_sp1", &OneKindNight::spawner_sp1},
    {"spawner_sp2", &OneKindNight::spawner_sp2},
    {"spawner_sp3", &OneKindNight::spawner_sp3},
    {"spawner_sp4", &OneKindNight::spawner_sp4},
    {"spawner_sp5", &OneKindNight::spawner_sp5},
    {"spawner_sp6", &OneKindNight::spawner_sp6},
}};
const Field& lookup(const std::string& name) {
  for (const Field& f : kFields)
    if (name == f.name) return f;
  // An unlisted name throws while the night is being built or described, before a wave can run.
  throw std::logic_error("no spawner field \"" + name + "\"");
}
}  // namespace

// The base gets `pauseTime` by reference before that member is initialised, so it may keep the
// address but not read the value.
OneKindNight::OneKindNight(float threshold, const std::vector<std::string>& spawners)
    : WaveScript(threshold, pauseTime) {
  enemies = addKind(totalEnemies, enemiesSpawned);
  for (const std::string& n : spawners) addSpawner(n, this->*lookup(n).member, enemies);
  switchAllOffWhenSpent();
}

eng::GameObject* OneKindNight::*OneKindNight::member(const std::string& name) { return lookup(name).member; }
const char* OneKindNight::fieldName(const std::string& name) { return lookup(name).name; }
