/*
 * Draws one toy tile from what the save holds and records the player's choice of it. The toy's
 * hero key is -1 while locked, 0 when for sale and 1 when owned; ReloadEverything turns that
 * value, the price, the coins and the selected toy into colours, pictures and visible parts.
 * onEnable first looks up those parts, then puts a toy up for sale if its night has passed, then
 * redraws. ToySelected saves the choice before it redraws, because the redraw reads everything
 * back from the store.
 */
#include "game/progress/scr_ui_toySelect.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progress/scr_toySelect_animations.h"
#include "game/progress/scr_ui_unlockToy.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/SceneUi.h"
#include "game/ui/shell/UiClicks.h"

using scene_ui::setActive;

namespace {
// Toys of the later groups become buyable once the campaign has passed their unlock night,
// even if the grant was missed (an older save).
bool groupReached(int toy, int currentLevel) {
  // The bounds are strict: for toy 4 a saved level of 9 gives false and 10 gives true. Toys 0 to 2
  // match no group, so this check does not put them up for sale.
  if (toy >= 3 && toy <= 5) return currentLevel > 9;
  if (toy >= 6 && toy <= 8) return currentLevel > 23;
  if (toy >= 9 && toy <= 11) return currentLevel > 37;
  return false;
}
}  // namespace

void scr_ui_toySelect::describe(eng::TypeBuilder<scr_ui_toySelect>& b) {
  using T = scr_ui_toySelect;
  b.field("toyNumber", &T::toyNumber)
      .field("greeTile", &T::greeTile)
      .field("greyTile", &T::greyTile)
      .field("lockedColor", &T::lockedColor)
      .field("OpenColor", &T::OpenColor)
      .op("ReloadEverything", &T::ReloadEverything)
      .op("ToySelected", &T::ToySelected);
}

void scr_ui_toySelect::onEnable() {
  eng::GameObject* tile = gameObject().parent();
  if (tile) {
    base = scene_ui::findDescendant(*tile, "base");
    selectedTick = scene_ui::findDescendant(*tile, "selectedTick");
    glow = scene_ui::findDescendant(*tile, "glow");
    coinImage = scene_ui::findDescendant(*tile, "coinImage");
    textCost = scene_ui::findDescendant(*tile, "text_cost");
    textUnlockLevelStats = scene_ui::findDescendant(*tile, "text_unlockLevelStats");
    butUnlock = scene_ui::findDescendant(*tile, "butUnlock");
    butNotEnough = scene_ui::findDescendant(*tile, "butNotEnough");
  }
  // The buy button looks up price and hero key by its own toyNumber, so it has to receive the
  // tile's number before it can be pressed.
  if (butUnlock)
    if (auto* u = butUnlock->getComponent<scr_ui_unlockToy>()) u->toyNumber = toyNumber;
  eng::Store& store = eng::Saves::store();
  // Only -1 is raised to 0, so a toy that is already owned or for sale keeps its value. This comes
  // before ReloadEverything, which would otherwise still draw the tile as locked.
  if (groupReached(toyNumber, store.loadInt(keys::currentLevel)) &&
      store.loadInt(keys::hero(toyNumber)) == -1)
    store.saveInt(keys::hero(toyNumber), 0);
  ReloadEverything();
  if (store.loadInt(keys::selectedHero) == toyNumber) startSelection();
}

void scr_ui_toySelect::paint(eng::Color c) {
  if (auto* img = gameObject().getComponent<eng::Image>()) img->color = c;
}

void scr_ui_toySelect::setBase(const Picture& p) {
  // A missing picture leaves the current sprite in place instead of blanking the base.
  if (!base || !p) return;
  if (auto* img = base->getComponent<eng::Image>()) img->sprite = p;
}

void scr_ui_toySelect::setButton(bool on) {
  if (auto* b = gameObject().getComponent<eng::Button>()) b->interactable = on;
}

void scr_ui_toySelect::ReloadEverything() {
  const eng::Store& store = eng::Saves::store();
  const int cost = scr_gameData::ReturnCostOfHeroes(toyNumber);
  scene_ui::setText(textCost, std::to_string(cost));
  // The default of -1 makes a toy with no saved value show as locked.
  const int state = store.loadInt(keys::hero(toyNumber), -1);
  if (state == 1) {
    paint(OpenColor);
    setActive(base, true);
    setBase(greyTile);
    for (eng::GameObject* o :
         {selectedTick, glow, coinImage, textCost, textUnlockLevelStats, butUnlock, butNotEnough})
      setActive(o, false);
    setButton(true);
  } else if (state == 0) {
    paint(lockedColor);
    setActive(base, true);
    setBase(greyTile);
    for (eng::GameObject* o : {selectedTick, glow, textUnlockLevelStats}) setActive(o, false);
    setActive(coinImage, true);
    setActive(textCost, true);
    // The comparison is strict, like the one in UnlockNewToy: with a cost of 50, 49 coins show
    // butNotEnough and 50 coins show butUnlock, never both.
    const bool short_ = store.loadInt(keys::coinCount) < cost;
    setActive(butNotEnough, short_);
    setActive(butUnlock, !short_);
    // The tile itself cannot be pressed until the toy is bought; only the buy button can.
    setButton(false);
  } else if (state == -1) {
    paint(lockedColor);
    for (eng::GameObject* o : {base, selectedTick, glow}) setActive(o, false);
    // A toy that a won night gives away (cost 0) has no price to show while it waits.
    setActive(coinImage, cost > 0);
    setActive(textCost, cost > 0);
    setActive(textUnlockLevelStats, true);
    setActive(butUnlock, false);
    setActive(butNotEnough, false);
    setButton(false);
  }
  // This must follow the state branches, which hide the glow and the tick and set the grey tile:
  // for the selected toy those settings are overridden here.
  if (store.loadInt(keys::selectedHero) == toyNumber) {
    setActive(glow, true);
    setBase(greeTile);
    setActive(selectedTick, true);
  } else {
    setBase(greyTile);
    setActive(glow, false);
    setActive(selectedTick, false);
  }
  // A toy for sale at cost 0 can be selected without a purchase, and its hero key stays 0. It is
  // handled last because the state 0 branch has just dimmed it, disabled it and shown its price.
  if (state == 0 && cost == 0) {
    for (eng::GameObject* o : {coinImage, textCost, butUnlock, butNotEnough}) setActive(o, false);
    setButton(true);
    paint(OpenColor);
  }
}

void scr_ui_toySelect::startSelection() {
  if (auto* a = gameObject().getComponent<scr_toySelect_animations>()) a->IamSelected(toyNumber);
}

void scr_ui_toySelect::ToySelected() {
  ui_clicks::commit(gameObject().engine());
  eng::Saves::store().saveInt(keys::selectedHero, toyNumber);
  ReloadEverything();
  startSelection();
}
