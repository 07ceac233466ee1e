/*
 * Fades a black image and shows the texts that match showVal. Each enabling rewinds the fade and
 * leaves it waiting; StartDecent releases it, and onFrame then moves the colour along. The texts
 * are refreshed on every frame, fading or not, so showVal may change at any time.
 * CheckPoint_hideAll takes the whole screen down.
 */
#include "game/progress/scr_ui_cp_final.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/level/LevelUi.h"

void scr_ui_cp_final::describe(eng::TypeBuilder<scr_ui_cp_final>& b) {
  b.field("blackBG", &scr_ui_cp_final::blackBG)
      .field("blackScreen", &scr_ui_cp_final::blackScreen)
      .field("text_checkpoint", &scr_ui_cp_final::textCheckpoint)
      .field("text_motivationEarned", &scr_ui_cp_final::textMotivationEarned)
      .field("text_motivationRefill", &scr_ui_cp_final::textMotivationRefill)
      .field("col1", &scr_ui_cp_final::col1)
      .field("col2", &scr_ui_cp_final::col2)
      .field("t", &scr_ui_cp_final::t)
      .field("decent", &scr_ui_cp_final::decent)
      .field("showVal", &scr_ui_cp_final::showVal)
      .op("StartDecent", &scr_ui_cp_final::StartDecent)
      .op("CheckPoint_hideAll", &scr_ui_cp_final::CheckPoint_hideAll);
}

void scr_ui_cp_final::onCreate() {
  auto& self = gameObject();
  // An object already assigned is kept; only an empty slot is looked up by name.
  if (!textCheckpoint) textCheckpoint = level_ui::findDescendant(self, "text_checkpoint");
  if (!textMotivationEarned) textMotivationEarned = level_ui::findDescendant(self, "text_motivationEarned");
  if (!textMotivationRefill) textMotivationRefill = level_ui::findDescendant(self, "text_motivationRefill");
  if (blackScreen && !img) img = blackScreen->getComponent<eng::Image>();
}

void scr_ui_cp_final::onEnable() {
  decent = false;
  // A second showing fades again from the start rather than jumping to col2.
  t = 0;
  if (img) img->color = col1;
}

void scr_ui_cp_final::StartDecent() { decent = true; }

void scr_ui_cp_final::onFrame() {
  if (decent) {
    t += eng::Time::delta();
    // The blend starts from the current colour, not col1, so the fade runs ahead of t: with frames
    // of 0.1 s the first covers 10% of the way and the second 20% of the rest, 28% in all. At t =
    // 1 it lands on col2.
    if (img) img->color = eng::lerp(img->color, col2, eng::clampf(t, 0, 1));
  }
  const bool checkpoint = showVal == 1 || showVal == 3 || showVal == 4;
  const bool earned = showVal == 2 || showVal == 3;
  const bool refill = showVal == 4;
  level_ui::setActive(textCheckpoint, checkpoint);
  level_ui::setActive(textMotivationEarned, earned);
  level_ui::setActive(textMotivationRefill, refill);
}

void scr_ui_cp_final::CheckPoint_hideAll() {
  // A panel placed at the root hides itself: there is no parent to take it away.
  eng::GameObject* parent = gameObject().parent();
  (parent ? parent : &gameObject())->setActive(false);
  level_ui::setActive(blackBG, false);
}
