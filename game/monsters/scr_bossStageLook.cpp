/*
 * Matches the marks to the boss's stage on every frame.
 */
#include "game/monsters/scr_bossStageLook.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/monsters/scr_BigBoss_main.h"

void scr_bossStageLook::describe(eng::TypeBuilder<scr_bossStageLook>& b) {
  b.field("boss", &scr_bossStageLook::boss).field("marks", &scr_bossStageLook::marks);
}

void scr_bossStageLook::onFrame() {
  if (!boss) return;
  // At stage 3 this is 2, so marks 0 and 1 are on; at stage 1 all are off.
  const int lost = boss->bossStage - 1;
  for (size_t i = 0; i < marks.size(); ++i)
    if (marks[i]) marks[i]->setActive(static_cast<int>(i) < lost);
}
