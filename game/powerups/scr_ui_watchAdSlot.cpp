/*
 * Runs the video offer for a power-up slot. onEnable() dresses the option for the current
 * connection state, and WatchAdForSlot() either shows the offline notice or sets
 * `expectingMessage` and asks the video service to play. The outcome comes back later through
 * HonourAdReward() or AdFailed(); both do nothing unless that flag is set, and clear it before
 * acting, so one request is answered at most once. A reward saves the slot's number, unlocks the
 * slot and closes the pop-up.
 */
#include "game/powerups/scr_ui_watchAdSlot.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/RewardedVideo.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/powerups/PowerUpUi.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_fixesAndCorrections.h"
#include "game/state/scr_gameData.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

void scr_ui_watchAdSlot::describe(eng::TypeBuilder<scr_ui_watchAdSlot>& b) {
  b.field("expectingMessage", &scr_ui_watchAdSlot::expectingMessage)
      .field("purposeOfCall", &scr_ui_watchAdSlot::purposeOfCall)
      .field("theSlot", &scr_ui_watchAdSlot::theSlot)
      .field("iconVideo", &scr_ui_watchAdSlot::iconVideo)
      .field("iconOffline", &scr_ui_watchAdSlot::iconOffline)
      .field("onlineColor", &scr_ui_watchAdSlot::onlineColor)
      .field("offlineColor", &scr_ui_watchAdSlot::offlineColor)
      .field("offlineBox", &scr_ui_watchAdSlot::offlineBox)
      .op("WatchAdForSlot", &scr_ui_watchAdSlot::WatchAdForSlot)
      .op("HonourAdReward", &scr_ui_watchAdSlot::HonourAdReward)
      .op("AdFailed", &scr_ui_watchAdSlot::AdFailed)
      .op("HonourAdWatch_extraSlot", &scr_ui_watchAdSlot::HonourAdWatch_extraSlot);
}

void scr_ui_watchAdSlot::onCreate() {
  if (!offlineBox) offlineBox = gameObject().engine().findWithTag("offlineBox");
  // Keeps the background's own picture before an offline onEnable() replaces it; without this copy
  // there would be nothing to put back once the player is online again.
  if (auto* bg = powerup_ui::findDescendant(gameObject(), "lightGreen_bg"))
    if (auto* i = bg->getComponent<eng::Image>()) onlineBackground_ = i->sprite;
}

void scr_ui_watchAdSlot::onEnable() {
  const bool online = scr_gameData::internetStatus;
  eng::GameObject& me = gameObject();
  const scr_fixesAndCorrections* fixes = scr_fixesAndCorrections::find(me.engine());
  std::shared_ptr<const eng::Sprite> offlineIcon = iconOffline;
  std::shared_ptr<const eng::Sprite> offlineBackground = onlineBackground_;
  // The two offline pictures have opposite priorities: the option's own icon wins over the one
  // from the corrections, while the corrections' background wins over the option's own.
  if (fixes && !offlineIcon) offlineIcon = fixes->offlineGraphics;
  if (fixes && fixes->OfflineGraphicsBG) offlineBackground = fixes->OfflineGraphicsBG;
  if (auto* bg = powerup_ui::findDescendant(me, "lightGreen_bg"))
    if (auto* i = bg->getComponent<eng::Image>()) {
      i->color = online ? onlineColor : offlineColor;
      i->sprite = online ? onlineBackground_ : offlineBackground;
    }
  // The icon changes only when a picture exists for the present state. Offline with neither an own
  // icon nor one from the corrections, it keeps what it showed before instead of going blank.
  if (auto* ic = powerup_ui::findDescendant(me, "icon"))
    if (auto* i = ic->getComponent<eng::Image>(); i && (online ? iconVideo : offlineIcon))
      i->sprite = online ? iconVideo : offlineIcon;
  powerup_ui::setLabelKey(powerup_ui::findDescendant(me, "getItText"), online ? "get_it" : "offline");
  powerup_ui::setActive(powerup_ui::findDescendant(me, "FreeText"), online);
  powerup_ui::setActive(powerup_ui::findDescendant(me, "cost"), online);
}

void scr_ui_watchAdSlot::WatchAdForSlot() {
  auto& engine = gameObject().engine();
  // Offline, the request ends here: the refusal sound and the notice are all that happens, and
  // `expectingMessage` is not set, so no reward can follow from this touch.
  if (!scr_gameData::internetStatus) {
    scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipRefuse);
    if (!offlineBox) eng::Log::warn("slot video: the scene has no offline box to show");
    powerup_ui::setActive(offlineBox, true);
    return;
  }
  scr_music_libraryGeneral::PlayUi(engine, powerup_ui::kClipConfirm);
  purposeOfCall = kPurpose;
  // The caller, the purpose and the flag are all set before show(). A result delivered while
  // show() is still running would otherwise find no addressee, or be dropped by the
  // `expectingMessage` check.
  if (auto* gd = scr_gameData::instance()) gd->adCaller = &gameObject();
  expectingMessage = true;
  if (auto* service = eng::RewardedVideo::current()) service->show(kPlacement);
}

// Only Finished and Failed are passed on; another result calls neither handler.
void scr_ui_watchAdSlot::onAdResult(eng::AdResult result) {
  if (result == eng::AdResult::Finished)
    HonourAdReward();
  else if (result == eng::AdResult::Failed)
    AdFailed();
}

void scr_ui_watchAdSlot::HonourAdReward() {
  if (!expectingMessage) return;
  expectingMessage = false;
  // The purpose is compared as well, so a reward asked for under another purpose uses up the
  // request without opening a slot.
  if (purposeOfCall == kPurpose) HonourAdWatch_extraSlot();
}

void scr_ui_watchAdSlot::HonourAdWatch_extraSlot() {
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), powerup_ui::kClipConfirm);
  adWatchedForExtraSlot = true;
  if (theSlot) {
    auto& store = eng::Saves::store();
    // The slot is recognised by its object's name, so renaming the holders in the scene stops the
    // number from being saved. "powerUpHolder3" stores 3; a different name stores nothing, though
    // its selector is still unlocked below.
    if (theSlot->name() == "powerUpHolder2")
      store.saveInt(keys::adForSlot, 2);
    else if (theSlot->name() == "powerUpHolder3")
      store.saveInt(keys::adForSlot, 3);
    if (auto* s = theSlot->getComponent<scr_powerUpSelector>()) s->UnlockSlotbyAd();
  }
  // The pop-up is this option's grandparent, so the option must stay exactly two levels below it
  // for the right object to close.
  if (eng::GameObject* p = gameObject().parent())
    if (eng::GameObject* popUp = p->parent()) popUp->setActive(false);
}

void scr_ui_watchAdSlot::AdFailed() {
  if (!expectingMessage) return;
  expectingMessage = false;
  // The search has to include inactive objects, because the notice is switched on here and may be
  // hidden until then.
  powerup_ui::setActive(gameObject().engine().findIncludingInactive("somethingWrong"), true);
}
