/*
 * Runs the shop that sells the second and third slots through a single button. Enabling the panel
 * loads the price and refreshes the offer from the store. A purchase checks the balance, saves the
 * new one and the slot's flag, then refreshes the offer again. The store holds the lasting state,
 * so the widgets are always rebuilt from it and not adjusted one by one.
 */
#include "game/powerups/scr_ui_powerUp_manager.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/powerups/PowerUpUi.h"
#include "game/state/SaveKeys.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

void scr_ui_powerUp_manager::describe(eng::TypeBuilder<scr_ui_powerUp_manager>& b) {
  b.field("unlock2", &scr_ui_powerUp_manager::unlock2)
      .field("unlock3", &scr_ui_powerUp_manager::unlock3)
      .field("button2", &scr_ui_powerUp_manager::button2)
      .field("button3", &scr_ui_powerUp_manager::button3)
      .field("unlock2TextEnough", &scr_ui_powerUp_manager::unlock2TextEnough)
      .field("unlock2TextNotEnough", &scr_ui_powerUp_manager::unlock2TextNotEnough)
      .field("messsageBox", &scr_ui_powerUp_manager::messsageBox)
      .field("notYetLabel", &scr_ui_powerUp_manager::notYetLabel)
      .field("costofslot", &scr_ui_powerUp_manager::costofslot)
      .field("slotSquares", &scr_ui_powerUp_manager::slotSquares)
      .field("sr_open", &scr_ui_powerUp_manager::sr_open)
      .field("sr_forSale", &scr_ui_powerUp_manager::sr_forSale)
      .field("sr_locked", &scr_ui_powerUp_manager::sr_locked)
      .op("BuySlot", &scr_ui_powerUp_manager::BuySlot);
}

void scr_ui_powerUp_manager::onEnable() {
  auto& store = eng::Saves::store();
  // The price has to be loaded before showOffer(), which compares the coins with costofslot. The
  // field's own value is passed as the fallback.
  costofslot = store.loadInt(keys::costOfSlot, costofslot);
  const std::string price = std::to_string(costofslot) + " z";
  powerup_ui::setPlainText(unlock2TextEnough, price);
  powerup_ui::setPlainText(unlock2TextNotEnough, price);
  showOffer();
  powerup_ui::setActive(button3, false);
}

// Also after each purchase: the one button goes on to sell the third slot, and only a sold-out
// shop shows the bought label in its place.
void scr_ui_powerUp_manager::showOffer() {
  auto& store = eng::Saves::store();
  // A saved slot count of 0 means slots are not in use yet: the label shows, and both the button
  // and the bought label stay hidden.
  const bool slotsShown = store.loadInt(keys::powerUpSlots) != 0;
  powerup_ui::setActive(notYetLabel, !slotsShown);
  powerup_ui::setActive(unlock3, slotsShown);
  const bool soldOut = store.loadBool(keys::powerUpSlot_2) && store.loadBool(keys::powerUpSlot_3);
  powerup_ui::setActive(unlock2, slotsShown && soldOut);
  powerup_ui::setActive(button2, slotsShown && !soldOut);
  // Having exactly the price is enough, matching the test in BuySlot. The two price texts are
  // swapped so that only one shows at a time.
  const bool enough = store.loadInt(keys::coinCount) >= costofslot;
  powerup_ui::setActive(unlock2TextNotEnough, !enough);
  powerup_ui::setActive(unlock2TextEnough, enough);
  if (button2) {
    if (auto* b = button2->getComponent<eng::Button>()) b->interactable = enough;
    if (auto* i = button2->getComponent<eng::Image>())
      i->color = enough ? eng::Color::white() : eng::Color::black();
  }
  showSlotSquares();
}

void scr_ui_powerUp_manager::showSlotSquares() {
  auto& store = eng::Saves::store();
  // The first slot counts as bought from the outset. That also keeps bought[i - 1] below in range,
  // since index 0 never reaches it.
  const bool bought[] = {true, store.loadBool(keys::powerUpSlot_2), store.loadBool(keys::powerUpSlot_3)};
  for (size_t i = 0; i < slotSquares.size() && i < 3; ++i) {
    auto* img = slotSquares[i] ? slotSquares[i]->getComponent<eng::Image>() : nullptr;
    if (!img) continue;
    // An unbought slot is for sale only when the one before it is bought. With neither flag saved,
    // the squares read open, for sale, locked; after the first purchase they read open, open, for
    // sale.
    const auto& picture = bought[i] ? sr_open : (bought[i - 1] ? sr_forSale : sr_locked);
    if (picture) img->sprite = picture;
  }
}

void scr_ui_powerUp_manager::BuySlot() {
  auto& store = eng::Saves::store();
  auto& engine = gameObject().engine();
  const int coins = store.loadInt(keys::coinCount);
  // The balance and slot count are checked again here, whatever state the button is in, so the
  // subtraction below cannot take the coins under zero for a price of zero or more.
  if (coins < costofslot || store.loadInt(keys::powerUpSlots) == 0) {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipRefuse);
    return;
  }
  // Both bought: nothing is left to sell (the button is normally hidden then).
  if (store.loadBool(keys::powerUpSlot_2) && store.loadBool(keys::powerUpSlot_3)) {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipRefuse);
    return;
  }
  scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipConfirm);
  store.saveInt(keys::coinCount, coins - costofslot);
  // Slots are sold in order, so the third flag is written only when the second is already set.
  // With 500 coins and a price of 200, the first purchase leaves 300 and opens slot two, the next
  // leaves 100 and opens slot three.
  if (!store.loadBool(keys::powerUpSlot_2))
    store.saveBool(keys::powerUpSlot_2, true);
  else
    store.saveBool(keys::powerUpSlot_3, true);
  // Needs the flags and balance saved above, since it reads both back from the store.
  showOffer();
  if (eng::GameObject* display = engine.findWithTag("coinCountText"))
    display->sendMessage("coinCountUpdated");
  if (messsageBox) {
    // The box is activated before the message is sent to it.
    messsageBox->setActive(true);
    messsageBox->sendMessage("ShowMessageBox", eng::Value{kBoughtMessage});
  }
}
