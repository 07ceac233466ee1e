#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Staging;

struct SceneLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds a scene's objects into a staging set without running hooks; throws SceneLoadError
// (the message names file, object, component and field) when the scene is broken.
using SceneBuilder = std::function<void(const std::string& name, Staging& into)>;

// An asynchronous load. Progress climbs to 0.9 and holds there until activation is allowed.
class AsyncSceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool allowActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
  int stage_ = 0;
  std::unique_ptr<Staging> staged_;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& e);
  ~SceneManager();

  void setBuilder(SceneBuilder b) { builder_ = std::move(b); }
  // Switches now: builds the scene, then unloads the current one and starts the new one.
  // On a build error the current scene stays and SceneLoadError is thrown.
  void loadNow(const std::string& name);
  // Builds now (errors are logged and reported as false); switches at the end of this frame.
  bool load(const std::string& name);
  std::shared_ptr<AsyncSceneLoad> loadAsync(const std::string& name);
  bool reload() { return load(active_); }
  const std::string& activeScene() const { return active_; }
  bool switchPending() const { return pending_ != nullptr; }
  // A failed load's error is logged once per scene; asking for it again fails again, quietly.
  // The first scene whose load failed with nobody to tell ("" while none has): a load(), or a
  // loadAsync() whose handle no one kept. A requester that keeps the handle handles the failure.
  const std::string& unhandledFailure() const { return unhandledFailure_; }

  // Engine side: advance async loads and apply a due switch.
  void endOfFrame();

 private:
  void activate(const std::string& name, std::unique_ptr<Staging> staged);
  std::unique_ptr<Staging> build(const std::string& name);
  Engine& engine_;
  SceneBuilder builder_;
  std::string active_;
  std::unique_ptr<Staging> pending_;
  std::string pendingName_;
  std::vector<std::shared_ptr<AsyncSceneLoad>> async_;
  std::string unhandledFailure_;
  std::vector<std::string> reported_;  // scenes whose load error was logged
  void reportFailure(const std::string& name, const std::exception& e, bool handled);
};

}  // namespace eng
