/*
 * A video request is only queued by show(); the listener hears of it on the next engine tick,
 * which frame() supplies. The Journal listener turns each callback into a short note, and the
 * tests compare the notes taken after each frame. Results come from forceNextResult, from a failed
 * request, or from the built-in test video, which runs on real time and can be skipped through
 * TestAdOverlay. The fixture's online flag stands for the network and may change in the middle of
 * a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/TestAdOverlay.h"

using namespace eng;

namespace {
constexpr const char* kPlacement = "rewarded";

struct Journal : RewardedVideoListener {
  std::vector<std::string> got;
  // Runs after the note is stored, so a test can call show() again from inside the callback.
  std::function<void()> afterFinished;
  void onReady(const std::string& p) override { got.push_back("ready " + p); }
  void onStarted(const std::string& p) override { got.push_back("started " + p); }
  // The message is dropped, so tests fix that an error came and in which order, without depending
  // on its wording.
  void onError(const std::string&) override { got.push_back("error"); }
  void onFinished(const std::string& p, AdResult r) override {
    got.push_back("finished " + p + " " + adResultName(r));
    if (afterFinished) afterFinished();
  }
  // Hands over the notes and leaves the list empty, so each call covers only what came since the
  // one before.
  std::vector<std::string> take() { return std::exchange(got, {}); }
};

struct Ads : ::testing::Test {
  Engine engine;
  RewardedVideo ads{engine};
  Journal journal;
  bool online = true;
  void SetUp() override {
    // Captures the fixture and reads online at each call, so changing the flag takes effect
    // without setting this again.
    ads.setReachability([this] { return online; });
    ads.setListener(&journal);
    // Names no placements, so no "ready" note is pending when a test begins.
    ads.initialise("game-1", true);
  }
  void frame() { engine.tick(1.0 / 60); }
};

using Notes = std::vector<std::string>;
}  // namespace

TEST_F(Ads, ScriptedResultsReachTheListenerOnTheNextFrame) {
  struct Case {
    AdResult result;
    Notes notes;
  };
  const Case cases[] = {
      {AdResult::Finished, {"started rewarded", "finished rewarded Finished"}},
      {AdResult::Skipped, {"started rewarded", "finished rewarded Skipped"}},
      {AdResult::Failed, {"error", "finished rewarded Failed"}},
  };
  for (const Case& c : cases) {
    // Set again for each case because one forced result serves one request. With it, start and
    // finish arrive in the same frame and no video plays.
    ads.forceNextResult(c.result);
    ASSERT_TRUE(ads.isReady(kPlacement));
    ads.show(kPlacement);
    EXPECT_TRUE(journal.got.empty()) << "nothing is called back from inside show()";
    frame();
    EXPECT_EQ(journal.take(), c.notes);
    EXPECT_FALSE(ads.busy());
  }
}

TEST_F(Ads, RequestsThatCannotBeServedFailOnTheNextFrame) {
  online = false;
  EXPECT_FALSE(ads.isReady(kPlacement));
  ads.show(kPlacement);
  EXPECT_TRUE(journal.got.empty());
  frame();
  EXPECT_EQ(journal.take(), (Notes{"error", "finished rewarded Failed"})) << "offline";

  // A second object on the same engine that was never initialised. ads is idle by now, so the
  // notes in the shared journal come from this one.
  RewardedVideo fresh(engine);
  fresh.setListener(&journal);
  fresh.show(kPlacement);
  frame();
  EXPECT_EQ(journal.take(), (Notes{"error", "finished rewarded Failed"})) << "not initialised";
}

TEST_F(Ads, TheTestVideoRunsFiveRealSecondsWhileTheGameIsPaused) {
  Time::setScale(0);  // paused for a while already: scaled and real time differ
  // Half a second of frames at scale 0 moves real time ahead while scaled time stands still, so a
  // countdown that mixed the two clocks would show.
  for (int i = 0; i < 30; ++i) frame();
  ads.show(kPlacement);
  frame();
  ASSERT_EQ(journal.take(), (Notes{"started rewarded"}));
  double started = Time::realtime();
  ASSERT_TRUE(ads.screen());
  // The frame that starts the video uses up none of its time.
  EXPECT_FLOAT_EQ(ads.screen()->secondsLeft, RewardedVideo::kVideoSeconds);
  float last = RewardedVideo::kVideoSeconds;
  // The cap of 400 frames is 6.7 s, enough for the five-second video yet finite if it never ends.
  for (int i = 0; i < 400 && journal.got.empty(); ++i) {
    frame();
    // The frame that finishes the video leaves no screen, so there is no countdown to read then.
    if (auto s = ads.screen()) {
      EXPECT_LT(s->secondsLeft, last);
      last = s->secondsLeft;
    }
  }
  EXPECT_EQ(journal.take(), (Notes{"finished rewarded Finished"}));
  // The end falls on a frame boundary, so it may miss the exact time by about a frame.
  EXPECT_NEAR(Time::realtime() - started, RewardedVideo::kVideoSeconds, 1.5 / 60);
  EXPECT_FALSE(ads.screen());
}

TEST_F(Ads, SkippingThroughTheOverlayEndsWithSkipped) {
  TestAdOverlay overlay(ads);
  const Vec2 screen{1920, 1080};
  EXPECT_FALSE(overlay.press({10, 10}, screen)) << "no video: the press is not taken";
  ads.show(kPlacement);
  frame();
  // Discards the "started" note so that the later checks see only what the presses cause.
  journal.take();
  EXPECT_TRUE(overlay.press({10, 1000}, screen)) << "the advertisement takes every press";
  frame();
  EXPECT_TRUE(journal.got.empty()) << "a press off the skip control does nothing";
  // The position comes from the overlay's own layout for this screen size, so the test holds if
  // the control moves.
  EXPECT_TRUE(overlay.press(TestAdOverlay::skipControl(screen).center(), screen));
  frame();
  EXPECT_EQ(journal.take(), (Notes{"finished rewarded Skipped"}));
}

TEST_F(Ads, OneRequestAtATimeAndARequestFromACallbackWaitsAFrame) {
  ads.forceNextResult(AdResult::Finished);
  ads.show(kPlacement);
  LogCapture log;
  ads.show("other");
  EXPECT_TRUE(log.contains("ignored"));
  bool again = true;
  journal.afterFinished = [&] {
    // The exchange lets only the first finish ask again; without it each finish would request
    // another video. The request is accepted, unlike "other" above, so the first one no longer
    // counts as running when onFinished is called.
    if (std::exchange(again, false)) {
      ads.forceNextResult(AdResult::Skipped);
      ads.show(kPlacement);
    }
  };
  frame();
  // Only the first pair is here: the request made in the callback waits for the next tick and is
  // not served within this one.
  EXPECT_EQ(journal.take(), (Notes{"started rewarded", "finished rewarded Finished"}));
  frame();
  EXPECT_EQ(journal.take(), (Notes{"started rewarded", "finished rewarded Skipped"}));
}

TEST_F(Ads, InitialisingAnnouncesPlacementsWhenOnline) {
  ads.initialise("game-1", true, {"a", "b"});
  online = false;
  ads.initialise("game-1", true, {"c"});
  ads.initialise("", true);
  // By now online is false, yet a and b are still announced, so readiness was decided when
  // initialise was called. c gets no note, and the empty game id leaves the object uninitialised
  // although earlier calls had succeeded.
  frame();
  EXPECT_EQ(journal.take(), (Notes{"ready a", "ready b", "error"}));
  EXPECT_FALSE(ads.initialised());
}

TEST_F(Ads, OverlayDrawsTheCountdownAndTheSkipControl) {
  // Keeps the texts in drawing order and ignores shapes; measureText gives a zero size, so the
  // expected strings do not depend on font metrics.
  struct Recorder : Painter {
    std::vector<std::string> texts;
    void drawSprite(const Sprite&, const Affine2&, Color) override {}
    void drawSpriteRect(const Sprite&, const Rect&, Color) override {}
    void fillRect(const Rect&, Color) override {}
    void fillTriangles(const std::vector<Vec2>&, Color) override {}
    void drawPolyline(const std::vector<Vec2>&, float, Color) override {}
    void drawText(const std::string& t, const TextStyle&, const Rect&) override { texts.push_back(t); }
    Vec2 measureText(const std::string&, const TextStyle&) override { return {}; }
    Vec2 targetSize() const override { return {1280, 720}; }
  } painter;
  TestAdOverlay overlay(ads);
  overlay.draw(painter);
  EXPECT_TRUE(painter.texts.empty());
  ads.show(kPlacement);
  frame();
  // 5 - 1.5 leaves 3.5 s, shown as 4, so the countdown is not cut down to whole seconds.
  for (int i = 0; i < 90; ++i) frame();  // 1.5 s
  overlay.draw(painter);
  EXPECT_EQ(painter.texts, (std::vector<std::string>{"Test advertisement", "Reward in 4 s", "Skip"}));
}
