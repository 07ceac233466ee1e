/*
 * Keeps the state of one slot and shows it through its sprite. onStart derives the state from the
 * store, after which status_open and the sprite are changed by unlocking and filling. A tap reads
 * the sprite to decide which pop-up to open, and first tells that pop-up's children which slot
 * asked. The chosen code comes back through setPowerUp and is kept in powerUpToPass.
 */
#include "game/powerups/scr_powerUpSelector.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/powerups/PowerUpUi.h"
#include "game/powerups/scr_powerUpSelection.h"
#include "game/powerups/scr_ui_watchAdSlot.h"
#include "game/state/SaveKeys.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

void scr_powerUpSelector::describe(eng::TypeBuilder<scr_powerUpSelector>& b) {
  b.field("sr", &scr_powerUpSelector::sr)
      .field("sr_empty", &scr_powerUpSelector::sr_empty)
      .field("sr_filled", &scr_powerUpSelector::sr_filled)
      .field("sr_add", &scr_powerUpSelector::sr_add)
      .field("sr_locked", &scr_powerUpSelector::sr_locked)
      .field("firstOne", &scr_powerUpSelector::firstOne)
      .field("secondOne", &scr_powerUpSelector::secondOne)
      .field("thirdOne", &scr_powerUpSelector::thirdOne)
      .field("popUpPowerUp", &scr_powerUpSelector::popUpPowerUp)
      .field("popUpSlotUnlock", &scr_powerUpSelector::popUpSlotUnlock)
      .field("infy", &scr_powerUpSelector::infy)
      .field("slomo", &scr_powerUpSelector::slomo)
      .field("burst", &scr_powerUpSelector::burst)
      .field("extraZ", &scr_powerUpSelector::extraZ)
      .field("popUpRise", &scr_powerUpSelector::popUpRise)
      .field("powerUpToPass", &scr_powerUpSelector::powerUpToPass)
      .field("status_open", &scr_powerUpSelector::status_open)
      .op("PopUpPowerup", &scr_powerUpSelector::PopUpPowerup)
      .op("setPowerUp", &scr_powerUpSelector::setPowerUp)
      .op("UnlockSlotbyAd", &scr_powerUpSelector::UnlockSlotbyAd);
}

void scr_powerUpSelector::onCreate() {
  if (!sr) sr = gameObject().getComponent<eng::Image>();
}

// Once started, status_open is the answer. Before that, the store values are combined to the same
// result onStart would reach: with adForSlot at 3 and both slot flags false, slot three is open
// and slot two is not.
bool scr_powerUpSelector::isOpen() const {
  if (hasStarted()) return status_open;
  const eng::Store& store = eng::Saves::store();
  if (store.revision() != storeReadAt_) {
    storeSlots_ = {store.loadInt(keys::adForSlot), store.loadBool(keys::powerUpSlot_2),
                   store.loadBool(keys::powerUpSlot_3)};
    storeReadAt_ = store.revision();
  }
  const int ad = storeSlots_.ad;
  switch (slotNumber()) {
    case 1:
      return true;
    case 2:
      return storeSlots_.second || ad == 2;
    default:
      return storeSlots_.third || ad == 3;
  }
}

void scr_powerUpSelector::onStart() {
  auto& store = eng::Saves::store();
  if (firstOne) {
    show(sr_empty);
    status_open = true;
  } else if (secondOne) {
    status_open = store.loadBool(keys::powerUpSlot_2);
    show(status_open ? sr_empty : sr_add);
  } else if (thirdOne) {
    // The third slot is offered only after the second is bought: with neither flag saved it is
    // locked and dimmed, with only the second saved it shows sr_add.
    status_open = store.loadBool(keys::powerUpSlot_3);
    if (status_open)
      show(sr_empty);
    else if (store.loadBool(keys::powerUpSlot_2))
      show(sr_add);
    else
      show(sr_locked, kLockedAlpha);
  }
  const int ad = store.loadInt(keys::adForSlot);
  // Must come after the choices above, because it replaces their sprite and status. A dimmed third
  // slot also returns to full alpha here, since show() defaults to 1.
  if ((ad == 2 && secondOne) || (ad == 3 && thirdOne)) UnlockSlotbyAd();
}

// Alpha is written on every call, so a dimmed look never carries over to the next sprite; the rest
// of the colour is kept.
void scr_powerUpSelector::show(const std::shared_ptr<const eng::Sprite>& s, float alpha) {
  if (!sr) return;
  sr->sprite = s;
  sr->color.a = alpha;
}

// Both pop-ups are closed first, so switching from one kind to the other does not leave two up. A
// refused tap therefore also closes whatever was open.
void scr_powerUpSelector::PopUpPowerup() {
  powerup_ui::setActive(popUpPowerUp, false);
  powerup_ui::setActive(popUpSlotUnlock, false);
  auto& engine = gameObject().engine();
  const auto shownSprite = sr ? sr->sprite : nullptr;
  eng::GameObject* open = nullptr;
  // The null test matters: without it, an image with no sprite would match an sr_empty that was
  // not set either. Filled slots open the same pop-up as empty ones, so a choice can be replaced.
  if (shownSprite && (shownSprite == sr_empty || shownSprite == sr_filled)) {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipConfirm);
    open = popUpPowerUp;
    // The items put their choice into the slot that opened them.
    if (open) {
      std::vector<scr_powerUpSelection*> items;
      open->getComponentsInChildren(items, true);
      for (auto* item : items) item->OpenPopUp(slotNumber());
    }
  } else if (shownSprite && shownSprite == sr_add) {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipConfirm);
    open = popUpSlotUnlock;
    // The video option opens the slot that asked.
    if (open) {
      std::vector<scr_ui_watchAdSlot*> options;
      open->getComponentsInChildren(options, true);
      for (auto* o : options) o->theSlot = &gameObject();
    }
  } else {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipRefuse);
    return;
  }
  placeAboveMe(open);
  powerup_ui::setActive(open, true);
}

// With a UiRect on both objects the offset is applied to the anchored position: a slot at y 100
// with a rise of 30 puts the pop-up at 130. Otherwise the same number is added to the transform's
// position.
void scr_powerUpSelector::placeAboveMe(eng::GameObject* popUp) {
  if (!popUp) return;
  auto* mine = gameObject().getComponent<eng::UiRect>();
  auto* theirs = popUp->getComponent<eng::UiRect>();
  if (mine && theirs) {
    theirs->anchoredPosition = mine->anchoredPosition + eng::Vec2{0, popUpRise};
    return;
  }
  popUp->transform().setPosition(transform().position() + eng::Vec3{0, popUpRise, 0});
}

void scr_powerUpSelector::setPowerUp(int code) {
  // All icons go off first so that a replaced choice does not leave its old icon lit. A code
  // outside 1 to 4 lights none, yet the slot still shows as filled and keeps the code.
  for (auto* icon : {infy, slomo, burst, extraZ}) powerup_ui::setActive(icon, false);
  show(sr_filled);
  switch (code) {
    case 1:
      powerup_ui::setActive(infy, true);
      break;
    case 2:
      powerup_ui::setActive(slomo, true);
      break;
    case 3:
      powerup_ui::setActive(burst, true);
      break;
    case 4:
      powerup_ui::setActive(extraZ, true);
      break;
    default:
      break;
  }
  powerUpToPass = code;
}

// Opens the slot in this component only; nothing is written to the store here.
void scr_powerUpSelector::UnlockSlotbyAd() {
  show(sr_empty);
  status_open = true;
}
