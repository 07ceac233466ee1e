/*
 * Draws one day of the level map and hands the chosen day to the launch panel. onCreate() finds
 * the parts and hides the optional ones, then onStart() shows what the store calls for, and the
 * current night chooses itself. A later touch runs LaunchMyLevel(), which accepts the current
 * night, a week start with a checkpoint, or any day while the developer toggle is on. Days count
 * from 1 here but from 0 in the store, hence the conversions.
 */
#include "game/progress/scr_levelButton.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "game/progress/ProgressUi.h"
#include "game/progress/scr_ui_lineRender.h"
#include "game/progress/scr_ui_motivationBarManager.h"
#include "game/state/SaveKeys.h"
#include "game/ui/shell/UiClicks.h"

using scene_ui::findDescendant;
using scene_ui::setActive;

void scr_levelButton::describe(eng::TypeBuilder<scr_levelButton>& b) {
  using T = scr_levelButton;
  b.field("levelNumber", &T::levelNumber)
      .field("arrowGrey", &T::arrowGrey)
      .field("arrowCurrent", &T::arrowCurrent)
      .field("arrowDone", &T::arrowDone)
      .field("touchIndicator", &T::touchIndicator)
      .field("motivNumber", &T::motivNumber)
      .op("LaunchMyLevel", &T::LaunchMyLevel);
}

void scr_levelButton::onCreate() {
  eng::GameObject& self = gameObject();
  currentLevelBar = findDescendant(self, "currentLevel");
  arrowImage = findDescendant(self, "arrow_image");
  stars[0] = findDescendant(self, "star (1)");
  stars[1] = findDescendant(self, "star (2)");
  stars[2] = findDescendant(self, "star (3)");
  motivationBar = findDescendant(self, "motivation_bar");
  lock = findDescendant(self, "lock");
  if (eng::GameObject* parent = self.parent())
    if (eng::GameObject* grand = parent->parent()) checkpointMark = findDescendant(*grand, "checkpoints (1)");
  eng::Engine& e = self.engine();
  if (eng::GameObject* bar = e.find("Scrollbar")) scrollbar = bar->getComponent<eng::ScrollBar>();
  debugToggle = e.findWithTag("debug_toggle");
  individualLine = e.findWithTag("individualLine");
  if (eng::GameObject* panel = e.findWithTag("connectedLine"))
    launchLine = panel->getComponent<scr_ui_lineRender>();
  setActive(currentLevelBar, false);
  // Stars and bars start hidden because onStart() mostly switches things on; a day with no stored
  // stars never touches them again.
  for (eng::GameObject* s : stars) setActive(s, false);
  setActive(motivationBar, false);
}

bool scr_levelButton::isCurrent() const {
  return levelNumber == keys::plusOne(eng::Saves::store().loadInt(keys::currentLevel));
}

bool scr_levelButton::hasCheckpoint() const {
  return progress_ui::isWeekFirst(levelNumber) &&
         eng::Saves::store().loadInt(keys::checkpoint(levelNumber / 7)) != 0;
}

// The current night uses the live morale, even when it also has a checkpoint; an older week start
// uses the value saved with its checkpoint. For the remaining days the caller's value passes
// through.
int scr_levelButton::ruleMotivation(int otherwise) const {
  if (isCurrent()) return eng::Saves::store().loadInt(keys::moral);
  if (hasCheckpoint()) return eng::Saves::store().loadInt(keys::checkpoint(levelNumber / 7));
  return otherwise;
}

void scr_levelButton::setArrow(const Picture& p) {
  if (!arrowImage || !p) return;
  if (auto* img = arrowImage->getComponent<eng::Image>()) img->sprite = p;
}

void scr_levelButton::onStart() {
  const eng::Store& store = eng::Saves::store();
  // The bar's manager learns its day before the bar is switched on below, so it doesn't wake with
  // another day's number.
  if (motivationBar)
    if (auto* bar = motivationBar->getComponent<scr_ui_motivationBarManager>())
      bar->levelNumber = levelNumber;
  const int current = store.loadInt(keys::currentLevel);
  const int s = store.loadInt(keys::level(levelNumber - 1));
  if (s > 0) {
    // Stored values above 2 all show three stars.
    const int shown = s == 1 ? 1 : s == 2 ? 2 : 3;
    for (int i = 0; i < 3; ++i) setActive(stars[i], i < shown);
    // A day with stars can lie beyond the current night, for example after a return to an earlier
    // checkpoint; such a day gets the grey arrow.
    setArrow(keys::plusOne(current) < levelNumber ? arrowGrey : arrowDone);
  }
  // Must precede choose(), which copies `motivNumber` to the launch panel.
  motivNumber = ruleMotivation(motivNumber);
  if (isCurrent()) {
    // Scrolls the map to the current night. Days 7 to 49 spread evenly between the two ends, so
    // day 28 gives a factor of 0.5 and a value of about 0.468; days before 7 or after 49 stay at
    // an end.
    if (scrollbar)
      scrollbar->setValue(progress_ui::lerpClamped(kScrollFirst, kScrollLast, (levelNumber - 7) / 42.0f));
    // Comes after the star block, so the current night's arrow replaces a done or grey one.
    setArrow(arrowCurrent);
    setActive(motivationBar, true);
    setActive(currentLevelBar, true);
    choose();
  }
  // Day 1 shows its mark and bar whether or not a checkpoint is stored; later week starts need
  // one.
  if (levelNumber == 1) {
    setActive(checkpointMark, true);
    setActive(motivationBar, true);
  } else if (progress_ui::isWeekFirst(levelNumber)) {
    setActive(checkpointMark, hasCheckpoint());
    if (hasCheckpoint()) setActive(motivationBar, true);
  }
  setActive(lock, !isCurrent() && !hasCheckpoint() && s <= 0);
}

void scr_levelButton::choose() {
  // Moves the line under this day and passes on day and motivation together, so the panel doesn't
  // pair one day with another's value.
  progress_ui::alignX(individualLine, &gameObject());
  if (launchLine) {
    launchLine->levelNumber = levelNumber;
    launchLine->moralValue = motivNumber;
  }
}

void scr_levelButton::LaunchMyLevel() {
  eng::Engine& e = gameObject().engine();
  if (touchIndicator) {
    touchIndicator->transform().setParent(&transform(), false);
    touchIndicator->transform().setLocalPosition({0, 0, 0});
    // Off and on again, so an indicator that is already active is enabled afresh and marks this
    // touch too.
    touchIndicator->setActive(false);
    touchIndicator->setActive(true);
  }
  // The toggle counts only while all its parents are active as well.
  const bool debug = debugToggle && debugToggle->activeInHierarchy();
  if (!debug && (isCurrent() || hasCheckpoint())) {
    ui_clicks::normal(e);
    // Read again on each touch, because the stored morale or checkpoint may have changed since
    // onStart().
    motivNumber = ruleMotivation(motivNumber);
    choose();
    return;
  }
  ui_clicks::refusal(e);
  if (!debug) return;
  ui_clicks::normal(e);
  // A day with no value of its own is launched with full motivation, 4.
  motivNumber = ruleMotivation(4);
  choose();
}
