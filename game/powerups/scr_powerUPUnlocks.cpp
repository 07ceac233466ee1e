/*
 * Each time the row is enabled, its power-up number picks a save key and a level threshold, and
 * the row then either stays as the scene set it up or is granted, painted white and switched from
 * its unlock text to its name.
 */
#include "game/powerups/scr_powerUPUnlocks.h"

#include "engine/core/ComponentType.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/powerups/PowerUpUi.h"
#include "game/state/SaveKeys.h"

void scr_powerUPUnlocks::describe(eng::TypeBuilder<scr_powerUPUnlocks>& b) {
  b.field("powerUpNumber", &scr_powerUPUnlocks::powerUpNumber)
      .field("textUnlock", &scr_powerUPUnlocks::textUnlock)
      .field("puName", &scr_powerUPUnlocks::puName)
      .field("img", &scr_powerUPUnlocks::img);
}

void scr_powerUPUnlocks::onEnable() {
  const char* key = nullptr;
  int above = 0;
  switch (powerUpNumber) {
    case 2:
      key = keys::pu_slomo;
      above = 6;
      break;
    case 3:
      key = keys::pu_burst;
      above = 20;
      break;
    case 4:
      key = keys::pu_extraZ;
      above = 35;
      break;
    default:
      return;
  }
  auto& store = eng::Saves::store();
  // The win that grants extra z comes a night before the catch-up; the row follows the key too.
  const bool owned = store.loadBool(key);
  // The level must be above the threshold: slow motion stays locked at 6 and opens at 7. The
  // thresholds are repeated in scr_powerUpSelection::onStart, so change both together.
  if (store.loadInt(keys::currentLevel) <= above && !owned) return;
  if (!owned) store.saveBool(key, true);
  if (!img) img = gameObject().getComponent<eng::Image>();
  if (img) img->color = eng::Color::white();
  powerup_ui::setActive(textUnlock, false);
  powerup_ui::setActive(puName, true);
}
