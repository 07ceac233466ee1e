#include "game/level/scr_starMgmt.h"

#include "engine/core/ComponentType.h"
#include "game/level/LevelUi.h"

void scr_starMgmt::describe(eng::TypeBuilder<scr_starMgmt>& b) {
  b.field("star1", &scr_starMgmt::star1)
      .field("star2", &scr_starMgmt::star2)
      .field("star3", &scr_starMgmt::star3)
      .op("GiveStar", &scr_starMgmt::GiveStar);
}

void scr_starMgmt::onStart() {
  // The panel may be shown and lit before this first tick comes; keep the stars it was given.
  if (given_) return;
  level_ui::setActive(star1, false);
  level_ui::setActive(star2, false);
  level_ui::setActive(star3, false);
}

void scr_starMgmt::GiveStar(int count) {
  given_ = true;
  level_ui::setActive(star1, count >= 1);
  level_ui::setActive(star2, count >= 2);
  level_ui::setActive(star3, count == 3);
}
