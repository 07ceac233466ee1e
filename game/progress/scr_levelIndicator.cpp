/*
 * Shows a day's state from its stored value: 0 is open without stars, 1 to 3 is the number of
 * stars, and -1 is locked. onStart() reads the value once, and each later enabling redraws from
 * that copy.
 */
#include "game/progress/scr_levelIndicator.h"

#include "engine/core/ComponentType.h"
#include "engine/store/Saves.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"

using scene_ui::setActive;

void scr_levelIndicator::describe(eng::TypeBuilder<scr_levelIndicator>& b) {
  b.field("levelName", &scr_levelIndicator::levelName).field("status", &scr_levelIndicator::status);
}

eng::GameObject* scr_levelIndicator::child(const char* name) {
  return scene_ui::findDescendant(gameObject(), name);
}

void scr_levelIndicator::onStart() {
  // Text that isn't a number converts to 0 and so reads the first level's value.
  status = eng::Saves::store().loadInt(keys::level(std::atoi(levelName.c_str())));
  show();
}

void scr_levelIndicator::onEnable() {
  // Before the first tick `status` is still its default, so drawing now could show a locked day as
  // open; onStart() does the first drawing.
  if (hasStarted()) show();
}

void scr_levelIndicator::show() {
  eng::GameObject* stars[3] = {child("star1"), child("star2"), child("star3")};
  eng::GameObject* sticker = child("yellow_sticker");
  eng::GameObject* number = child("levelNumber");
  if (status == 0) {
    // The comparison is of text, so `levelName` must be written without leading zeros: "07" would
    // not match a stored 7.
    const bool next = std::to_string(eng::Saves::store().loadInt(keys::currentLevel)) == levelName;
    setActive(sticker, next);
    for (eng::GameObject* s : stars) setActive(s, false);
    setActive(number, true);
  } else if (status >= 1 && status <= 3) {
    setActive(sticker, false);
    for (int i = 0; i < 3; ++i) setActive(stars[i], i < status);
    setActive(number, true);
  } else if (status == -1) {
    setActive(sticker, false);
    for (eng::GameObject* s : stars) setActive(s, false);
    setActive(number, false);
  }
}
