/*
 * Requests a rewarded video for a named purpose and takes the answer. RewardAdVideo raises
 * expectingMessage only for "powerup"; HonourAdReward and AdFailed act only while it is up and
 * lower it, so one request gets at most one answer. A reward is just logged, a failure opens the
 * error box.
 */
#include "game/services/scr_ad_managerNew.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/RewardedVideo.h"
#include "game/state/scr_gameData.h"
#include "game/ui/SceneUi.h"

void scr_ad_managerNew::describe(eng::TypeBuilder<scr_ad_managerNew>& b) {
  using T = scr_ad_managerNew;
  b.field("purposeOfCall", &T::purposeOfCall)
      .field("expectingMessage", &T::expectingMessage)
      .field("errorBox", &T::errorBox)
      .op("RewardAdVideo", &T::RewardAdVideo)
      .op("HonourAdReward", &T::HonourAdReward)
      .op("AdFailed", &T::AdFailed);
}

void scr_ad_managerNew::onStart() {
  // The search covers inactive objects, so the box is found while it is hidden.
  if (!errorBox) errorBox = gameObject().engine().findIncludingInactive("somethingWrong");
}

void scr_ad_managerNew::RewardAdVideo(std::string purpose) {
  purposeOfCall = purpose;
  if (auto* gd = scr_gameData::instance()) gd->adCaller = &gameObject();
  if (purpose != kPurposePowerUp) return;
  // Raised before show, because an answer that came during that call would otherwise be ignored.
  expectingMessage = true;
  if (auto* service = eng::RewardedVideo::current()) service->show("rewardedVideo");
}

void scr_ad_managerNew::HonourAdReward() {
  if (!expectingMessage) return;
  expectingMessage = false;
  if (purposeOfCall == kPurposePowerUp)
    eng::Log::info("PowerUpGranted");
  else if (purposeOfCall == kPurposeReplayLevel)
    eng::Log::info("sold");
}

void scr_ad_managerNew::AdFailed() {
  if (!expectingMessage) return;
  expectingMessage = false;
  scene_ui::setActive(errorBox, true);
}
