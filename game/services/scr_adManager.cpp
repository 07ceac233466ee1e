/*
 * Offers a replay of the night in return for a watched video. ShowRewardedAd checks the connection
 * and the service, records this object as the ad's caller and raises expectingMessage.
 * HonourAdReward, AdSkipped and AdFailed take the answer: the first to arrive lowers the flag, and
 * later ones do nothing. A reward restarts the night through the scene loader, while the other
 * outcomes go through showBox, which opens a dedicated box or writes into the panel's own.
 */
#include "game/services/scr_adManager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/RewardedVideo.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/level/flow/scr_loadScene.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/SceneUi.h"
#include "game/ui/Translations.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kClipRefuse = 9;
}

void scr_adManager::describe(eng::TypeBuilder<scr_adManager>& b) {
  using T = scr_adManager;
  b.field("purposeOfCall", &T::purposeOfCall)
      .field("expectingMessage", &T::expectingMessage)
      .field("replayColor", &T::replayColor)
      .field("offlineBox", &T::offlineBox)
      .field("errorBox", &T::errorBox)
      .field("messageBox", &T::messageBox)
      .field("messageText", &T::messageText)
      .field("offlineText", &T::offlineText)
      .field("notReadyText", &T::notReadyText)
      .field("skippedText", &T::skippedText)
      .field("failedText", &T::failedText)
      .op("ShowRewardedAd", &T::ShowRewardedAd)
      .op("HonourAdReward", &T::HonourAdReward)
      .op("AdSkipped", &T::AdSkipped)
      .op("AdFailed", &T::AdFailed)
      .op("CloseMessage", &T::CloseMessage);
}

void scr_adManager::onCreate() {
  // Any saved value but 0 hides the control. The value is read only here, so a later change has no
  // effect on an object that already exists.
  const bool offered = eng::Saves::store().loadInt(keys::adForReplay) == 0;
  if (offered)
    if (auto* image = gameObject().getComponent<eng::Image>()) image->color = replayColor;
  gameObject().setActive(offered);
}

void scr_adManager::onStart() {
  eng::Engine& engine = gameObject().engine();
  // Boxes already set are kept. The error box is searched for among inactive objects too, so it is
  // found while hidden.
  if (!offlineBox) offlineBox = engine.findWithTag("offlineBox");
  if (!errorBox) errorBox = engine.findIncludingInactive("somethingWrong");
  CloseMessage();
}

void scr_adManager::ShowRewardedAd() {
  eng::Engine& engine = gameObject().engine();
  // The connection is tested first, so an offline player is told about that and not that the video
  // is unavailable.
  if (!scr_gameData::internetStatus) {
    scr_music_libraryGeneral::PlayUi(engine, kClipRefuse);
    showBox(offlineBox, offlineText);
    return;
  }
  eng::RewardedVideo* service = eng::RewardedVideo::current();
  // Asking a service that cannot serve would leave this control waiting for an answer that
  // never comes (a busy service drops the request without a callback).
  if (!service || !service->isReady(kPlacement)) {
    scr_music_libraryGeneral::PlayUi(engine, kClipRefuse);
    showBox(nullptr, notReadyText);
    return;
  }
  // Purpose, caller and flag are set before show, so that an answer arriving during that call is
  // still accepted; the handlers drop one that comes while the flag is down.
  purposeOfCall = kPurposeReplay;
  if (auto* gd = scr_gameData::instance()) gd->adCaller = &gameObject();
  expectingMessage = true;
  service->show(kPlacement);
}

void scr_adManager::HonourAdReward() {
  if (!expectingMessage) return;
  // Lowered before anything is granted, so a repeated reward for the same video cannot restart the
  // night again.
  expectingMessage = false;
  if (purposeOfCall != kPurposeReplay) return;
  eng::GameObject* canvas = gameObject().engine().find("Canvas");
  auto* loader = canvas ? canvas->getComponent<scr_loadScene>() : nullptr;
  // The loader is checked before anything is saved, so a grant that cannot be carried out leaves
  // adLife as it was.
  if (!loader) {
    eng::Log::error("rewarded replay: no scene loader on \"Canvas\"; nothing granted");
    showBox(errorBox, failedText);
    return;
  }
  loader->ReplayWithoutLoss();
  eng::Log::info("ReplayGranted");
  eng::Saves::store().saveBool(keys::adLife, true);
  eng::Log::info("AdLife is also done");
}

// Skipping grants nothing; the player is told so, not left wondering why the night did not restart.
void scr_adManager::AdSkipped() {
  if (!expectingMessage) return;
  expectingMessage = false;
  showBox(nullptr, skippedText);
}

void scr_adManager::AdFailed() {
  if (!expectingMessage) return;
  expectingMessage = false;
  showBox(errorBox, failedText);
}

void scr_adManager::showBox(eng::GameObject* box, const std::string& text) {
  // With a dedicated box the text is not used and messageKey_ does not change, so shownMessage
  // does not report that box.
  if (box) {
    box->setActive(true);
    return;
  }
  // The key is kept untranslated, so shownMessage returns the same value in whatever language is
  // set.
  messageKey_ = text;
  const std::string translated = Translations::Writing(text, eng::Saves::store().loadString(keys::lan));
  scene_ui::setText(messageText, translated.empty() ? text : translated);
  scene_ui::setActive(messageBox, true);
}

void scr_adManager::CloseMessage() {
  messageKey_.clear();
  scene_ui::setActive(messageBox, false);
}

std::string scr_adManager::shownMessage() const {
  // A box that is active itself but sits under a hidden parent counts as hidden, even though
  // messageKey_ is still filled.
  return messageBox && messageBox->activeInHierarchy() ? messageKey_ : std::string();
}
