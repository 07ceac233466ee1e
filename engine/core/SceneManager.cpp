/*
 * Builds scenes into a staging set and swaps them in for the current one. loadNow switches at
 * once, while load and loadAsync leave a finished set in pending_ for endOfFrame to activate.
 * Building comes before unloading, so a scene that fails to build leaves the current one running.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

SceneManager::SceneManager(Engine& e) : engine_(e) {}
SceneManager::~SceneManager() = default;

std::unique_ptr<Staging> SceneManager::build(const std::string& name) {
  if (!builder_) throw SceneLoadError("scene \"" + name + "\": no scene builder installed");
  auto st = std::make_unique<Staging>(engine_);
  builder_(name, *st);
  return st;
}

void SceneManager::activate(const std::string& name, std::unique_ptr<Staging> staged) {
  for (auto* s : engine_.systems_) s->sceneWillUnload();
  engine_.unloadSceneObjects();
  Time::setScale(1);
  // Set before the commit, so code run by it already reads the new scene name.
  active_ = name;
  engine_.commit(*staged);
  for (auto* s : engine_.systems_) s->sceneLoaded();
}

void SceneManager::loadNow(const std::string& name) { activate(name, build(name)); }

void SceneManager::reportFailure(const std::string& name, const std::exception& e, bool handled) {
  // Comes before the duplicate check, so a failure already logged for a kept handle can still be
  // recorded here later.
  if (!handled && unhandledFailure_.empty()) unhandledFailure_ = name;
  for (const std::string& n : reported_)
    if (n == name) return;
  reported_.push_back(name);
  Log::error(std::string("cannot load scene: ") + e.what());
}

bool SceneManager::load(const std::string& name) {
  try {
    // Replaces an earlier pending switch, but only if the build succeeds; a throw leaves that one
    // in place.
    pending_ = build(name);
    pendingName_ = name;
    return true;
  } catch (const std::exception& e) {
    reportFailure(name, e, false);
    return false;
  }
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadAsync(const std::string& name) {
  auto a = std::make_shared<AsyncSceneLoad>();
  a->name_ = name;
  async_.push_back(a);
  return a;
}

// Async loads advance one stage a frame, whatever the time scale: build, report 0.9, then
// wait for activation.
void SceneManager::endOfFrame() {
  for (size_t i = 0; i < async_.size();) {
    auto a = async_[i];
    bool finished = false;
    if (a->stage_ == 0) {
      try {
        a->staged_ = build(a->name_);
        a->progress_ = 0.5f;
        a->stage_ = 1;
      } catch (const std::exception& e) {
        a->error_ = e.what();
        reportFailure(a->name_, e, a.use_count() > 2);  // held by more than this loop and the list
        finished = true;
      }
    } else if (a->stage_ == 1) {
      a->progress_ = 0.9f;
      a->stage_ = 2;
    } else if (a->allowActivation) {
      // Takes the place of any switch already pending, so the last load due in a frame wins.
      pending_ = std::move(a->staged_);
      pendingName_ = a->name_;
      a->progress_ = 1.f;
      a->done_ = true;
      finished = true;
    }
    if (finished)
      async_.erase(async_.begin() + static_cast<long>(i));
    else
      ++i;
  }
  if (pending_) {
    // Leaves pending_ empty during the switch, so a load() made by a hook then waits for the next
    // endOfFrame.
    auto st = std::move(pending_);
    activate(pendingName_, std::move(st));
  }
}

}  // namespace eng
