/*
 * Decides once, in onStart, whether the saved coins cover the slot price, and shows the matching
 * group of objects. UnlockSlotNow relies on that result: it refuses, or leaves for the home scene.
 * No coins are taken here.
 */
#include "game/powerups/scr_ui_SlotUnlock.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/powerups/PowerUpUi.h"
#include "game/state/SaveKeys.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

void scr_ui_SlotUnlock::describe(eng::TypeBuilder<scr_ui_SlotUnlock>& b) {
  b.field("haveEnough", &scr_ui_SlotUnlock::haveEnough)
      .field("haveCoins", &scr_ui_SlotUnlock::haveCoins)
      .field("notEnough", &scr_ui_SlotUnlock::notEnough)
      .op("UnlockSlotNow", &scr_ui_SlotUnlock::UnlockSlotNow);
}

void scr_ui_SlotUnlock::onStart() {
  auto& store = eng::Saves::store();
  // 25000 applies when no price has been stored. Holding exactly the price is enough.
  const int price = store.loadInt(keys::costOfSlot, 25000);
  powerup_ui::setPlainText(powerup_ui::findDescendant(gameObject(), "cost"), std::to_string(price) + " z");
  // Measured against the stored price, so a changed price cannot send a short player to the shop.
  haveEnough = store.loadInt(keys::coinCount) >= price;
  for (auto* o : haveCoins) powerup_ui::setActive(o, haveEnough);
  for (auto* o : notEnough) powerup_ui::setActive(o, !haveEnough);
}

void scr_ui_SlotUnlock::UnlockSlotNow() {
  auto& engine = gameObject().engine();
  if (!haveEnough) {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipRefuse);
    return;
  }
  scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipConfirm);
  // Saved before the scene change, because the store is what carries the wanted panel over to the
  // home scene.
  eng::Saves::store().saveInt(keys::homeOpen, kHomePowerUpPanel);
  // The cover may be inactive, hence the search that includes inactive objects.
  powerup_ui::setActive(engine.findIncludingInactive("Full Cover"), true);
  engine.scenes().loadAsync(kHomeScene);
}
