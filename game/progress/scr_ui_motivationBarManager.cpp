/*
 * Draws a motivation bar in one of two ways. With DashboardOne set, onFrame follows the launch
 * panel's chosen level and, for a week's first level, also writes that week's checkpoint into its
 * moralValue, which Launch later stores. Otherwise onLateFrame draws a level button's bar once and
 * then rests until the next enabling clears meterupdate.
 */
#include "game/progress/scr_ui_motivationBarManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "game/progress/scr_ui_lineRender.h"
#include "game/state/SaveKeys.h"

namespace {
// level1 counts from 1, so levels 1 to 7 use checkpoint 0 and level 8 uses checkpoint 1.
int checkpointOf(int level1) { return eng::Saves::store().loadInt(keys::checkpoint((level1 - 1) / 7)); }
}  // namespace

void scr_ui_motivationBarManager::describe(eng::TypeBuilder<scr_ui_motivationBarManager>& b) {
  b.field("DashboardOne", &scr_ui_motivationBarManager::DashboardOne)
      .field("levelNumber", &scr_ui_motivationBarManager::levelNumber)
      .field("meterupdate", &scr_ui_motivationBarManager::meterupdate)
      .field("lineRender", &scr_ui_motivationBarManager::lineRender);
}

void scr_ui_motivationBarManager::onCreate() { segments = progress_ui::findSegments(gameObject()); }

void scr_ui_motivationBarManager::onEnable() { meterupdate = false; }

scr_ui_lineRender* scr_ui_motivationBarManager::line() {
  if (!line_)
    line_ = lineRender ? lineRender->getComponent<scr_ui_lineRender>()
                       : gameObject().engine().findObjectOfType<scr_ui_lineRender>();
  return line_;
}

void scr_ui_motivationBarManager::onFrame() {
  if (!DashboardOne) return;
  scr_ui_lineRender* l = line();
  if (!l) return;
  // A checkpoint of 0 counts as none stored and leaves the panel's own value.
  if (progress_ui::isWeekFirst(l->levelNumber))
    if (const int cp = checkpointOf(l->levelNumber); cp != 0) l->moralValue = cp;
  const int value = l->moralValue;
  if (value >= 1 && value <= 4) progress_ui::showSegments(segments, value);
}

// After all other per-frame work, so the level button has set levelNumber by then.
void scr_ui_motivationBarManager::onLateFrame() {
  if (DashboardOne || meterupdate) return;
  const eng::Store& store = eng::Saves::store();
  const int moral = store.loadInt(keys::moral);
  const bool current = levelNumber == keys::levelIndex(store.loadInt(keys::currentLevel)) + 1;
  if (current) progress_ui::showSegments(segments, moral);
  // On a week's first level a checkpoint from 1 to 4 replaces the current motivation drawn just
  // above; without one, a button that is not the current level keeps its bar unchanged.
  if (progress_ui::isWeekFirst(levelNumber)) {
    const int cp = checkpointOf(levelNumber);
    if (cp >= 1 && cp <= 4)
      progress_ui::showSegments(segments, cp);
    else if (current)
      progress_ui::showSegments(segments, moral);
  }
  meterupdate = true;
}
