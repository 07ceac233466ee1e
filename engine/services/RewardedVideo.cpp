/*
 * Runs a local video session as a small state machine: show moves Idle to Requested, the next
 * frameBegin moves on to Playing, and a skip or the end of the running time leads back to Idle.
 * Events are not reported on the spot but queued as notes, which frameBegin hands to the listener
 * in order. Listener callbacks therefore run from frameBegin, not from inside show or initialise.
 * initialise needs a game id and must come before show, or the request ends as Failed.
 */
#include "engine/services/RewardedVideo.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Network.h"

namespace eng {

namespace {
RewardedVideo* g_current = nullptr;
}

const char* adResultName(AdResult r) {
  switch (r) {
    case AdResult::Failed:
      return "Failed";
    case AdResult::Skipped:
      return "Skipped";
    case AdResult::Finished:
      return "Finished";
  }
  return "?";
}

RewardedVideo::RewardedVideo(Engine& engine) : engine_(engine), previous_(g_current) {
  g_current = this;
  engine_.addSystem(this);
}

RewardedVideo::~RewardedVideo() {
  engine_.removeSystem(this);
  // An instance that is no longer current leaves g_current alone; the current one hands back to
  // its predecessor.
  if (g_current == this) g_current = previous_;
}

RewardedVideo* RewardedVideo::current() { return g_current; }

bool RewardedVideo::online() const { return reachable_ ? reachable_() : Network::reachable(); }

void RewardedVideo::initialise(const std::string& gameId, bool testMode,
                               std::vector<std::string> placements) {
  if (gameId.empty()) {
    initialised_ = false;
    queue_.push_back({Note::Kind::Error, "rewarded video: initialised without a game id", AdResult::Failed});
    return;
  }
  gameId_ = gameId;
  testMode_ = testMode;
  initialised_ = true;
  Log::debug("rewarded video: initialised" + std::string(testMode ? " in test mode" : ""));
  if (!testMode)
    Log::info("rewarded video: test mode is off, but this local service only shows its test advertisement");
  // Offline, the service still counts as initialised but queues no Ready notes. isReady tests the
  // connection again on each call.
  if (!online()) return;
  for (auto& p : placements)
    if (!p.empty()) queue_.push_back({Note::Kind::Ready, p});
}

bool RewardedVideo::isReady(const std::string& placement) const {
  return initialised_ && !placement.empty() && state_ == State::Idle && online();
}

void RewardedVideo::fail(const std::string& placement, const std::string& message) {
  Log::info(message);
  // The Finished note follows the error so that a caller waiting for onFinished also gets an
  // answer to a refused request.
  queue_.push_back({Note::Kind::Error, message});
  queue_.push_back({Note::Kind::Finished, placement, AdResult::Failed});
}

void RewardedVideo::show(const std::string& placement) {
  if (state_ != State::Idle) {
    // Unlike the refusals below, this one queues nothing: a Finished note here could be taken for
    // the end of the running video.
    Log::warn("rewarded video: \"" + placement + "\" requested while \"" + placement_ +
              "\" is under way; ignored");
    return;
  }
  if (!initialised_) return fail(placement, "rewarded video: show before initialise");
  if (placement.empty()) return fail(placement, "rewarded video: no placement named");
  if (!online()) return fail(placement, "rewarded video: no network connection");
  state_ = State::Requested;
  placement_ = placement;
  skipped_ = false;
}

std::optional<AdScreen> RewardedVideo::screen() const {
  if (state_ != State::Playing) return std::nullopt;
  float elapsed = static_cast<float>(Time::realtime() - startedAt_);
  // The clock can pass the end before frameBegin closes the video, so the remaining time is held
  // at 0.
  return AdScreen{placement_, std::max(0.f, kVideoSeconds - elapsed), kVideoSeconds, testMode_};
}

void RewardedVideo::skip() {
  // Only sets a mark, which the next frameBegin acts on. A skip while still in Requested is
  // ignored.
  if (state_ == State::Playing) skipped_ = true;
}

void RewardedVideo::frameBegin() {
  if (state_ == State::Requested) {
    // A forced result is used once and bypasses Playing, so both of its notes go out in this same
    // frame.
    if (forced_) {
      AdResult r = *forced_;
      forced_.reset();
      if (r == AdResult::Failed)
        queue_.push_back({Note::Kind::Error, "rewarded video: scripted failure"});
      else
        queue_.push_back({Note::Kind::Started, placement_});
      queue_.push_back({Note::Kind::Finished, placement_, r});
      state_ = State::Idle;
    } else {
      queue_.push_back({Note::Kind::Started, placement_});
      state_ = State::Playing;
      startedAt_ = Time::realtime();
    }
  } else if (state_ == State::Playing) {
    // A little slack: frame lengths summed in floating point land just short of whole seconds.
    bool over = Time::realtime() - startedAt_ + 1e-6 >= kVideoSeconds;
    if (skipped_ || over) {
      // When a skip and the end of the video fall in the same frame, Skipped wins. The state
      // returns to Idle before delivery, so a show called from onFinished is accepted.
      queue_.push_back({Note::Kind::Finished, placement_, skipped_ ? AdResult::Skipped : AdResult::Finished});
      state_ = State::Idle;
    }
  }
  // A listener may ask for the next video from inside a callback: that one waits a frame.
  std::vector<Note> due;
  // The swap leaves queue_ empty for notes added by callbacks, so the loop never walks a vector
  // that is growing.
  due.swap(queue_);
  for (const Note& n : due) {
    if (n.kind == Note::Kind::Finished)
      Log::debug("rewarded video: \"" + n.text + "\" " + adResultName(n.result));
    // Without a listener the notes are discarded, not kept for one that is set later.
    if (!listener_) continue;
    switch (n.kind) {
      case Note::Kind::Ready:
        listener_->onReady(n.text);
        break;
      case Note::Kind::Started:
        listener_->onStarted(n.text);
        break;
      case Note::Kind::Error:
        listener_->onError(n.text);
        break;
      case Note::Kind::Finished:
        listener_->onFinished(n.text, n.result);
        break;
    }
  }
}

}  // namespace eng
