/*
 * Connects one pop-up item to the slots of the panel. At start it brings the saved ownership up to
 * date with the player's level and paints the item accordingly. A slot's tap passes its number in
 * through OpenPopUp, and a later press on the item hands this item's code to the selector on that
 * slot, provided the power-up is owned.
 */
#include "game/powerups/scr_powerUpSelection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/powerups/PowerUpUi.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/state/SaveKeys.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

void scr_powerUpSelection::describe(eng::TypeBuilder<scr_powerUpSelection>& b) {
  b.field("infy", &scr_powerUpSelection::infy)
      .field("slomo", &scr_powerUpSelection::slomo)
      .field("burst", &scr_powerUpSelection::burst)
      .field("extraZ", &scr_powerUpSelection::extraZ)
      .field("whichSlotNow", &scr_powerUpSelection::whichSlotNow)
      .field("slot1", &scr_powerUpSelection::slot1)
      .field("slot2", &scr_powerUpSelection::slot2)
      .field("slot3", &scr_powerUpSelection::slot3)
      .field("img", &scr_powerUpSelection::img)
      .op("OpenPopUp", &scr_powerUpSelection::OpenPopUp)
      .op("SelectThisOne", &scr_powerUpSelection::SelectThisOne);
}

void scr_powerUpSelection::onCreate() {
  if (!img) img = gameObject().getComponent<eng::Image>();
}

namespace {
const char* ownershipKey(int code) {
  switch (code) {
    case 2:
      return keys::pu_slomo;
    case 3:
      return keys::pu_burst;
    case 4:
      return keys::pu_extraZ;
    default:
      return keys::pu_infy;
  }
}
}  // namespace

bool scr_powerUpSelection::owned() const { return eng::Saves::store().loadBool(ownershipKey(code())); }

void scr_powerUpSelection::onStart() {
  auto& store = eng::Saves::store();
  const int level = store.loadInt(keys::currentLevel);
  // Progress unlocks that reached this level without the end-of-night reward.
  const std::pair<const char*, int> unlocks[] = {
      {keys::pu_slomo, 6}, {keys::pu_burst, 20}, {keys::pu_extraZ, 35}};
  // Every item grants all three unlocks, not just its own, so the order in which items start does
  // not matter. This has to come before the owned() call below, or a newly reached power-up would
  // still be painted black.
  for (const auto& [key, above] : unlocks)
    if (level > above && !store.loadBool(key)) store.saveBool(key, true);
  if (img) img->color = owned() ? eng::Color::white() : eng::Color::black();
}

// Ownership is read from the store on each press, not taken from the colour set in onStart. A
// refused press plays both clips, select and then refuse.
void scr_powerUpSelection::SelectThisOne() {
  auto& engine = gameObject().engine();
  scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipSelect);
  if (!owned()) {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipRefuse);
    return;
  }
  // Any number other than 1 or 2 means the third slot.
  eng::GameObject* target = whichSlotNow == 1 ? slot1 : whichSlotNow == 2 ? slot2 : slot3;
  if (!target) return;
  if (auto* selector = target->getComponent<scr_powerUpSelector>()) selector->setPowerUp(code());
}
