#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;

enum class AdResult { Failed, Skipped, Finished };
const char* adResultName(AdResult r);

// Told what the rewarded-video service does. Every call arrives on the main thread at the
// start of a frame, never inside the call that caused it.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onReady(const std::string& /*placement*/) {}
  virtual void onStarted(const std::string& /*placement*/) {}
  virtual void onError(const std::string& /*message*/) {}
  virtual void onFinished(const std::string& /*placement*/, AdResult /*result*/) {}
};

// What the full-screen test advertisement shows while a video plays.
struct AdScreen {
  std::string placement;
  float secondsLeft = 0;
  float seconds = 0;
  bool testMode = true;
};

// A local rewarded-video service: no network is ever contacted. A shown video is a test
// advertisement of kVideoSeconds real seconds (the game sets the time scale to 0 meanwhile),
// drawn by TestAdOverlay in the window, that the viewer may skip; it runs the same way
// headless. Without network the request fails: onError, then onFinished(Failed).
//
// Flow of show(p): next frame onStarted(p); kVideoSeconds later onFinished(p, Finished), or
// onFinished(p, Skipped) the frame after skip(). A request that cannot be served (offline,
// not initialised, no placement) gives onError and onFinished(p, Failed) on the next frame.
// forceNextResult scripts the next request: it ends on the next frame with that result.
class RewardedVideo : public EngineSystem {
 public:
  static constexpr float kVideoSeconds = 5;

  // Adds itself to the engine and becomes the current service; destroy it before the engine.
  explicit RewardedVideo(Engine& engine);
  ~RewardedVideo() override;
  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  // The most recently created service still alive, or null: the video requesters of any scene
  // ask the one the platform made.
  static RewardedVideo* current();

  // An empty game id is an error (reported to the listener). Placements listed here are
  // announced with onReady on the next frame when the network is reachable.
  void initialise(const std::string& gameId, bool testMode, std::vector<std::string> placements = {});
  bool initialised() const { return initialised_; }
  bool testMode() const { return testMode_; }
  const std::string& gameId() const { return gameId_; }

  // One listener; it must outlive the service or be unset (null) first.
  void setListener(RewardedVideoListener* listener) { listener_ = listener; }

  // Initialised, online, nothing showing, and a placement named.
  bool isReady(const std::string& placement) const;
  // A second request while one is under way is refused with a warning and no callbacks.
  void show(const std::string& placement);
  // From show() until its result has been delivered.
  bool busy() const { return state_ != State::Idle || !queue_.empty(); }

  // While a video plays (between onStarted and its result).
  std::optional<AdScreen> screen() const;
  // The viewer skipped the playing video.
  void skip();

  void forceNextResult(AdResult result) { forced_ = result; }
  // Replaces Network::reachable (tests).
  void setReachability(std::function<bool()> reachable) { reachable_ = std::move(reachable); }

  int priority() const override { return -500; }
  void frameBegin() override;

 private:
  enum class State { Idle, Requested, Playing };
  struct Note {
    enum class Kind { Ready, Started, Error, Finished } kind;
    std::string text;  // placement, or the error message
    AdResult result = AdResult::Failed;
  };
  bool online() const;
  void fail(const std::string& placement, const std::string& message);

  Engine& engine_;
  RewardedVideo* previous_ = nullptr;
  RewardedVideoListener* listener_ = nullptr;
  std::function<bool()> reachable_;
  bool initialised_ = false;
  bool testMode_ = true;
  std::string gameId_;
  State state_ = State::Idle;
  std::string placement_;
  double startedAt_ = 0;  // real time
  bool skipped_ = false;
  std::optional<AdResult> forced_;
  std::vector<Note> queue_;
};

}  // namespace eng
