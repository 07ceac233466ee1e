// The rewarded replay after a lost night, on the real level scene with the local video service.
#include <memory>
#include <string>

#include "engine/services/RewardedVideo.h"
#include "game/services/scr_adManager.h"
#include "game/state/SaveKeys.h"
#include "support/RealScenes.h"

namespace {

class RewardedReplay : public RealScenes {
 protected:
  RewardedReplay() {
    service->setReachability([this] { return serviceReachable; });
    ServiceHooks& h = ServiceHooks::get();
    h.networkReachable = [this] { return deviceOnline; };
    h.platformGameId = [] { return std::string("test-game"); };
    h.startAdvertising = [this](const std::string& id, bool test, scr_gameData& gd) {
      service->initialise(id, test, {"rewardedVideo"});
      service->setListener(&gd);
    };
    h.stopAdvertising = [this](scr_gameData&) { service->setListener(nullptr); };
  }
  ~RewardedReplay() override {
    engine.shutdown();
    service.reset();
  }

  // Night 3 played with motivation 3 and lost: the lost panel is up and motivation is 2.
  void loseNightWithMotivation3() {
    store->saveInt(keys::moral, 3);
    store->saveInt(keys::currentLevel, 2);
    open("level_3");
    loseTheNight();
    ASSERT_EQ(store->loadInt(keys::moral), 2);
  }
  void loseTheNight() { ASSERT_TRUE(endNightAcceptingRewards(false)); }
  scr_adManager* replay() {
    auto* o = engine.find("Canvas/ui_gameLost/WatchAdReplay");
    return o ? o->getComponent<scr_adManager>() : nullptr;
  }
  // Runs until the level scene has been built anew and has had its first tick (or a few
  // seconds have passed).
  bool nightReloaded(eng::GameObject* oldController) {
    for (int i = 0; i < 60 * 8; ++i) {
      frames(1);
      if (engine.findWithTag("GameController") != oldController) {
        frames(1);
        return true;
      }
    }
    return false;
  }

  bool deviceOnline = true;
  bool serviceReachable = true;
  std::unique_ptr<eng::RewardedVideo> service = std::make_unique<eng::RewardedVideo>(engine);
};

// Every answer of the service, and the two refusals before asking it: only a video watched to
// its end gives the motivation back and replays the night; every other outcome says why.
TEST_F(RewardedReplay, OnlyAFinishedVideoGivesTheNightBack) {
  enum class Viewer { WatchesToEnd, Skips, ServiceFails, NotAsked };
  const struct {
    const char* name;
    bool deviceOnline, serviceReachable;
    Viewer viewer;
    int moral;
    bool replayed;
    const char* told;  // the message box's text, or "error box"
  } cases[] = {
      {"finished", true, true, Viewer::WatchesToEnd, 3, true, ""},
      {"skipped", true, true, Viewer::Skips, 2, false, "VIDEO SKIPPED:\nNO MOTIVATION THIS TIME."},
      {"failed", true, true, Viewer::ServiceFails, 2, false, "error box"},
      {"not ready", true, false, Viewer::NotAsked, 2, false, "try_again_later"},
      {"offline", false, true, Viewer::NotAsked, 2, false, "appearsOffline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    deviceOnline = c.deviceOnline;
    serviceReachable = c.serviceReachable;
    store->saveInt(keys::adForReplay, 0);
    store->saveBool(keys::adLife, false);
    loseNightWithMotivation3();
    frames(130);  // the connectivity watch has looked again
    scr_adManager* ad = replay();
    ASSERT_TRUE(ad && ad->gameObject().activeInHierarchy());
    eng::GameObject* controller = engine.findWithTag("GameController");

    if (c.viewer == Viewer::ServiceFails) service->forceNextResult(eng::AdResult::Failed);
    engine.find("Canvas/ui_gameLost/WatchAdReplay")->sendMessage("Press");
    frames(2);
    if (c.viewer == Viewer::WatchesToEnd || c.viewer == Viewer::Skips) {
      ASSERT_TRUE(service->screen().has_value());
      EXPECT_EQ(eng::Time::scale(), 0.f) << "the night is frozen under the video";
      if (c.viewer == Viewer::Skips) service->skip();
    }
    const bool reloaded = nightReloaded(controller);
    EXPECT_EQ(eng::Time::scale(), 1.f);
    EXPECT_EQ(reloaded, c.replayed);
    EXPECT_EQ(store->loadInt(keys::moral), c.moral);
    EXPECT_EQ(store->loadInt(keys::adForReplay), c.replayed ? 1 : 0);
    if (c.replayed) continue;
    ad = replay();
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->expectingMessage);
    if (std::string(c.told) == "error box")
      EXPECT_TRUE(ad->errorBox ? ad->errorBox->activeInHierarchy() : ad->shownMessage() == ad->failedText);
    else
      EXPECT_EQ(ad->shownMessage(), c.told);
    ad->CloseMessage();
    EXPECT_EQ(ad->shownMessage(), "");
  }
}

// The granted replay: the night restarts with the notice once, and its next lost panel offers
// no second video; leaving the night offers it again.
TEST_F(RewardedReplay, TheReplayNoticeShowsOnceAndTheOfferOncePerNight) {
  loseNightWithMotivation3();
  frames(130);
  eng::GameObject* controller = engine.findWithTag("GameController");
  service->forceNextResult(eng::AdResult::Finished);
  engine.find("Canvas/ui_gameLost/WatchAdReplay")->sendMessage("Press");
  ASSERT_TRUE(nightReloaded(controller));
  EXPECT_EQ(store->loadInt(keys::moral), 3);
  EXPECT_TRUE(shown("Canvas/adLifeNotice"));
  EXPECT_FALSE(store->loadBool(keys::adLife));

  loseTheNight();
  EXPECT_EQ(store->loadInt(keys::moral), 2);
  EXPECT_FALSE(shown("Canvas/ui_gameLost/WatchAdReplay"));
  EXPECT_FALSE(shown("Canvas/adLifeNotice")) << "the notice leaves once the night starts";

  engine.find("Canvas")->sendMessage("Restart");
  controller = engine.findWithTag("GameController");
  ASSERT_TRUE(nightReloaded(controller));
  EXPECT_FALSE(shown("Canvas/adLifeNotice")) << "shown once only";

  // Home resets the offer; the next lost panel shows it again.
  engine.find("Canvas")->sendMessage("LoadLevel", std::string("01_home"));
  for (int i = 0; i < 60 * 5 && engine.scenes().activeScene() == "level_3"; ++i) frames(1);
  ASSERT_NE(engine.scenes().activeScene(), "level_3");
  EXPECT_EQ(store->loadInt(keys::adForReplay), 0);
  store->saveInt(keys::moral, 3);
  open("level_3");
  loseTheNight();
  EXPECT_TRUE(shown("Canvas/ui_gameLost/WatchAdReplay"));
}

}  // namespace
