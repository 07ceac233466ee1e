/*
 * Decides which home panel is visible and keeps the shade, icon colours, notices and toolbar
 * highlight in step with it. `Switch()` is the one way in, for the controls and for `onStart()`
 * alike: it closes everything, then opens the numbered panel. `onStart()` turns flags saved by
 * other scenes into such calls and clears them, so each request is served once. Opening a panel
 * also clears its new-item notice, which is why the notices are looked at last.
 */
#include "game/ui/shell/scr_ui_panelSwitch.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Saves.h"
#include "engine/ui/Image.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"
#include "game/ui/shell/UiClicks.h"
#include "game/ui/shell/scr_bottomToolbar.h"

namespace {
constexpr const char* kAnimatorType = "scr_ui_animate";

void animate(eng::GameObject* icon, bool on) {
  if (eng::Component* a = scene_ui::componentNamed(icon, kAnimatorType)) a->setEnabled(on);
}
}  // namespace

void scr_ui_panelSwitch::describe(eng::TypeBuilder<scr_ui_panelSwitch>& b) {
  using T = scr_ui_panelSwitch;
  b.field("blackShade", &T::blackShade)
      .field("toys", &T::toys)
      .field("powerUp", &T::powerUp)
      .field("settings", &T::settings)
      .field("book", &T::book)
      .field("medal", &T::medal)
      .field("theLine", &T::theLine)
      .field("playIcon", &T::playIcon)
      .field("toyIcon", &T::toyIcon)
      .field("powerUpIcon", &T::powerUpIcon)
      .field("settingsIcon", &T::settingsIcon)
      .field("medalIcon", &T::medalIcon)
      .field("otherIcons", &T::otherIcons)
      .field("active", &T::active)
      .field("normal", &T::normal)
      .field("spcial", &T::spcial)
      .field("toolbar", &T::toolbar)
      .field("toolbarPlaces", &T::toolbarPlaces)
      .op("Switch", &T::Switch);
}

void scr_ui_panelSwitch::onStart() {
  eng::Store& store = eng::Saves::store();
  // Coming home leaves the night behind, and with it a slot a video opened for it.
  store.saveInt(keys::adForSlot, 0);
  for (eng::GameObject* icon : {toyIcon, powerUpIcon, medalIcon}) animate(icon, false);
  // The requests run from weakest to strongest, each `Switch()` closing the panel before it: a
  // saved panel gives way to the final story, and that to the toys panel after a hero change.
  Switch(store.loadInt(keys::homeOpen));
  store.saveInt(keys::homeOpen, 0);
  // The flag saved below keeps the final story from opening again on later visits.
  if (store.loadInt(keys::level(49)) > 0 && !store.loadBool(keys::finalVictoryResult)) {
    Switch(7);
    // The book belongs to progress, above this shell: it is told by message.
    if (book) book->sendMessage("OpenBook", kFinalStoryPage);
    store.saveBool(keys::finalVictoryResult, true);
  }
  if (store.loadBool(keys::changeHeroFromGame)) {
    Switch(1);
    store.saveBool(keys::changeHeroFromGame, false);
  }
  // The connectivity watch belongs to the game data, which runs it in every scene.
  if (store.loadBool(keys::home_newToy))
    animate(toyIcon, true);
  else if (store.loadBool(keys::home_newPowerUp))
    animate(powerUpIcon, true);
  else if (store.loadBool(keys::home_newBadge))
    animate(medalIcon, true);
}

// The shade stands for an open panel, so number 5, which shows the shade alone, counts as open
// too.
bool scr_ui_panelSwitch::panelOpen() const { return blackShade && blackShade->activeInHierarchy(); }

void scr_ui_panelSwitch::paint(eng::GameObject* icon, eng::Color c) {
  if (!icon) return;
  if (auto* img = icon->getComponent<eng::Image>()) img->color = c;
}

// `back` means the map is what remains: the line shows and the play icon is white. Otherwise the
// play icon takes `spcial`, as a panel is about to open.
void scr_ui_panelSwitch::closeAll(bool back) {
  for (eng::GameObject* o : {blackShade, toys, powerUp, settings, book, medal}) scene_ui::setActive(o, false);
  scene_ui::setActive(theLine, back);
  for (eng::GameObject* icon : {toyIcon, powerUpIcon, settingsIcon, medalIcon}) paint(icon, normal);
  for (eng::GameObject* icon : otherIcons) paint(icon, normal);
  paint(playIcon, back ? eng::Color::white() : spcial);
}

// An opened panel's icon: in the active colour, its new-item notice over.
void scr_ui_panelSwitch::openOn(eng::GameObject* icon, const char* noticeKey) {
  paint(icon, active);
  if (!noticeKey) return;
  animate(icon, false);
  eng::Saves::store().saveBool(noticeKey, false);
}

void scr_ui_panelSwitch::highlight(int n) {
  // Numbers outside the table are ignored, and place 0 leaves the highlight where it is.
  if (!toolbar || n < 0 || n >= static_cast<int>(toolbarPlaces.size())) return;
  if (const int place = toolbarPlaces[static_cast<size_t>(n)]; place > 0) toolbar->StartMovement(place);
}

void scr_ui_panelSwitch::Switch(int n) {
  eng::Engine& engine = gameObject().engine();
  ui_clicks::normal(engine);
  if (n == -1) {
    // Tested before anything is closed, since `closeAll()` hides the shade this test reads.
    if (!panelOpen()) {
      engine.scenes().load("01_home");
      return;
    }
    closeAll(true);
    highlight(0);
    return;
  }
  closeAll(false);
  highlight(n);
  // Ends in the same state as going back from a panel, but never leaves the scene.
  if (n == 0) {
    scene_ui::setActive(theLine, true);
    paint(playIcon, eng::Color::white());
    return;
  }
  eng::GameObject* panel = nullptr;
  eng::GameObject* icon = nullptr;
  const char* notice = nullptr;
  switch (n) {
    case 1:
      panel = toys, icon = toyIcon, notice = keys::home_newToy;
      break;
    case 2:
      panel = powerUp, icon = powerUpIcon, notice = keys::home_newPowerUp;
      break;
    case 5:
      break;  // the shade alone
    case 6:
      panel = settings, icon = settingsIcon;
      break;
    case 7:
      panel = book;
      break;
    case 8:
      panel = medal, icon = medalIcon, notice = keys::home_newBadge;
      break;
    default:
      // A number without a case, such as 3, ends here with the panels closed and no shade.
      return;
  }
  scene_ui::setActive(blackShade, true);
  scene_ui::setActive(panel, true);
  // The book and the bare shade have no icon, so they have no colour or notice to update.
  if (icon) openOn(icon, notice);
}
