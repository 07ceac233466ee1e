/*
 * Alternates waves of monsters with the boss's battle phases, deciding afresh on each frame. It
 * shares two flags with the boss: bossBattleMode holds the waves back, and reset asks for the next
 * wave to be counted from zero. Progress is read from the spawners' own counters.
 */
#include "game/monsters/scr_bossTestDriver.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_BigBoss_main.h"

namespace {
constexpr const char* kCounter = "ghostSpawned";

// Finds counters by field name, so spawners of different types can share a group. Only components
// on the group's direct children are searched.
template <class F>
void forEachCounter(eng::GameObject& group, F&& f) {
  for (eng::Transform* child : group.transform().children())
    for (auto& c : child->gameObject().components())
      if (int* n = eng::fieldByName<int>(c.get(), kCounter)) f(*n);
}
}  // namespace

void scr_bossTestDriver::describe(eng::TypeBuilder<scr_bossTestDriver>& b) {
  b.field("boss", &scr_bossTestDriver::boss)
      .field("stageSpawners", &scr_bossTestDriver::stageSpawners)
      .field("stageCounts", &scr_bossTestDriver::stageCounts)
      .field("pauseTime", &scr_bossTestDriver::pauseTime)
      .field("timer", &scr_bossTestDriver::timer)
      .field("sent", &scr_bossTestDriver::sent);
}

int scr_bossTestDriver::spawned(eng::GameObject& group) const {
  int total = 0;
  forEachCounter(group, [&](int& n) { total += n; });
  return total;
}

void scr_bossTestDriver::clearCounters(eng::GameObject& group) {
  forEachCounter(group, [](int& n) { n = 0; });
}

void scr_bossTestDriver::allOff() {
  for (eng::GameObject* g : stageSpawners)
    if (g) g->setActive(false);
}

void scr_bossTestDriver::onStart() { allOff(); }

void scr_bossTestDriver::onFrame() {
  if (!boss || monsters::runOver()) {
    allOff();
    return;
  }
  // Stands still during battle, so the pause is measured from the battle's end.
  if (!boss->bossBattleMode) timer += eng::Time::delta();
  const int stage = boss->bossStage;
  const size_t i = static_cast<size_t>(stage - 1);
  // Stage 0 would wrap to a huge index in the cast above; the stage test catches it first.
  if (stage < 1 || i >= stageSpawners.size() || !stageSpawners[i]) {
    allOff();
    return;
  }
  if (timer <= pauseTime || boss->bossBattleMode || boss->bigBossHurt) return;
  eng::GameObject& group = *stageSpawners[i];
  if (boss->reset) {
    allOff();
    // Must precede the count below, or totals from an earlier wave could fill the quota at once.
    clearCounters(group);
    sent = 0;
    boss->reset = false;
  }
  sent = spawned(group);
  // A stage without a count gets quota 0: its group stays off and battle starts as soon as no
  // ghost is found.
  const int quota = i < stageCounts.size() ? stageCounts[i] : 0;
  group.setActive(sent < quota);
  if (sent >= quota && !gameObject().engine().findWithTag(monsters::kTagGhost)) {
    boss->reset = true;
    boss->bossBattleMode = true;
    timer = 0;
  }
}
