#include "game/powerups/scr_powerUpMasterUi.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "game/level/scr_sceneManager.h"
#include "game/powerups/PowerUpUi.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/powerups/scr_ui_watchAdSlot.h"
#include "game/state/SaveKeys.h"
#include "game/toys/GunPowerUps.h"

namespace {
// The panel's entrance animation (a presentation component built elsewhere), by type name.
constexpr const char* kEntranceAnimator = "scr_ui_animate";
}  // namespace

void scr_powerUpMasterUi::describe(eng::TypeBuilder<scr_powerUpMasterUi>& b) {
  b.field("firstSlot", &scr_powerUpMasterUi::firstSlot)
      .field("secondSlot", &scr_powerUpMasterUi::secondSlot)
      .field("thirdSlot", &scr_powerUpMasterUi::thirdSlot)
      .field("scr1", &scr_powerUpMasterUi::scr1)
      .field("scr2", &scr_powerUpMasterUi::scr2)
      .field("scr3", &scr_powerUpMasterUi::scr3)
      .field("oneSlot", &scr_powerUpMasterUi::oneSlot)
      .field("twoSlot", &scr_powerUpMasterUi::twoSlot)
      .field("threeSlot", &scr_powerUpMasterUi::threeSlot)
      .field("tutorObj", &scr_powerUpMasterUi::tutorObj)
      .op("ShowTutorNow", &scr_powerUpMasterUi::ShowTutorNow);
}

void scr_powerUpMasterUi::onStart() {
  auto& store = eng::Saves::store();
  auto& engine = gameObject().engine();
  scr_ui_watchAdSlot::adWatchedForExtraSlot = false;
  const int level = store.loadInt(keys::currentLevel);
  if (level > 0) store.saveInt(keys::powerUpSlots, 1);
  heldForTutorial_ = level == 1 && !store.loadBool(keys::introPowerUp);
  if (heldForTutorial_) {
    eng::Component* entrance = powerup_ui::componentNamed(&gameObject(), kEntranceAnimator);
    powerup_ui::setFloatField(entrance, "delay", 0);
    if (entrance) entrance->setEnabled(false);
  }
  if (eng::GameObject* tutor = engine.find("tutor_powerUp")) {
    tutorObj = tutor;
    tutor->setActive(false);
  }
  auto take = [](eng::GameObject* o, scr_powerUpSelector*& s) {
    if (!s && o) s = o->getComponent<scr_powerUpSelector>();
  };
  take(firstSlot, scr1);
  take(secondSlot, scr2);
  take(thirdSlot, scr3);
}

void scr_powerUpMasterUi::onFrame() {
  holdForTutorial();
  // The bar belongs to the night: before the toy is in play it would sit under the panel's
  // slots, and a press would spend a power-up on a gun that is not there yet.
  const bool toyInPlay = scr_sceneManager::GameStart && GunPowerUps::inPlay(gameObject().engine());
  const eng::Store& store = eng::Saves::store();
  if (store.revision() != slotsReadAt_) {
    slots_ = store.loadInt(keys::powerUpSlots);
    slotsReadAt_ = store.revision();
  }
  if (slots_ == 0 || !toyInPlay || heldForTutorial_) {
    for (auto* bar : {oneSlot, twoSlot, threeSlot}) powerup_ui::setActive(bar, false);
    return;
  }
  const bool second = scr2 && scr2->isOpen();
  const bool third = second && scr3 && scr3->isOpen();
  powerup_ui::setActive(oneSlot, !second);
  powerup_ui::setActive(twoSlot, second && !third);
  powerup_ui::setActive(threeSlot, third);
}

// Only the tutorial's slot gives the night back. Whatever else sets the speed while the hint is
// up (the pause menu's resume, the end of a hit's slow motion) is undone; a pause (time stopped)
// is left alone. A night decided under the hint ends the tutorial.
void scr_powerUpMasterUi::holdForTutorial() {
  if (!tutorObj || !tutorObj->activeSelf()) return;
  if (scr_sceneManager::won || scr_sceneManager::lost) {
    tutorObj->setActive(false);
    return;
  }
  if (eng::Time::scale() == 0) return;
  eng::Time::setScale(kTutorialTimeScale);
  scr_sceneManager::interactionOn = false;
}

void scr_powerUpMasterUi::ShowTutorNow() {
  heldForTutorial_ = false;
  if (eng::Component* entrance = powerup_ui::componentNamed(&gameObject(), kEntranceAnimator))
    entrance->setEnabled(true);
  powerup_ui::setActive(tutorObj, true);
  eng::Saves::store().saveBool(keys::introPowerUp, true);
}
