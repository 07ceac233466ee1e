/*
 * Waits for the pu_dreamBurst flag in the level stats, then enlarges this object and enables its
 * box, so that trigger contacts report the ghosts inside. Each ghost reported vanishes. The field
 * t is 0 until the first one has gone and tells onTriggerEnter when to close the box.
 */
#include "game/powerups/scr_pu_dreamBurst_radius.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/scr_levelStats.h"
#include "game/monsters/scr_ghost_main.h"

void scr_pu_dreamBurst_radius::describe(eng::TypeBuilder<scr_pu_dreamBurst_radius>& b) {
  b.field("bc2d", &scr_pu_dreamBurst_radius::bc2d)
      .field("power", &scr_pu_dreamBurst_radius::power)
      .field("t", &scr_pu_dreamBurst_radius::t);
}

void scr_pu_dreamBurst_radius::onStart() {
  if (eng::GameObject* gc = gameObject().engine().findWithTag("GameController"))
    scrLevelStats = gc->getComponent<scr_levelStats>();
  if (!bc2d) bc2d = gameObject().getComponent<eng::BoxCollider2D>();
  if (bc2d) bc2d->setEnabled(false);
  // Taken before any burst, so each burst scales from the original size and not from the last
  // result.
  defaultScaleVal = transform().localScale();
}

void scr_pu_dreamBurst_radius::onFrame() {
  if (!scrLevelStats || !scrLevelStats->pu_dreamBurst) return;
  // Cleared at once, so that one charge gives one burst.
  scrLevelStats->pu_dreamBurst = false;
  const auto& values = scrLevelStats->pu_dreamBurst_values;
  // A level index beyond the table takes its nearest row rather than reading past it.
  if (!values.empty()) {
    // With three rows, level 5 uses row 2 and level -1 uses row 0. An empty table leaves power as
    // it was.
    const int last = static_cast<int>(values.size()) - 1;
    power = values[static_cast<size_t>(std::clamp(scrLevelStats->pu_dreamBurst_level, 0, last))];
  }
  t = 0;
  transform().setLocalScale(defaultScaleVal * power);
  if (bc2d) bc2d->setEnabled(true);
}

void scr_pu_dreamBurst_radius::onTriggerEnter(eng::Collider& other) {
  if (t > 0 && bc2d) bc2d->setEnabled(false);
  eng::GameObject& o = other.gameObject();
  if (!o.compareTag("ghost")) return;
  auto* ghost = o.getComponent<scr_ghost_main>();
  if (!ghost) return;
  scrGhostMain = ghost;
  ghost->Vanish();
  t += eng::Time::delta();
}
