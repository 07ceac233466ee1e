#pragma once
#include <filesystem>
#include <memory>

#include "Options.h"
#include "Platform.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/store/Store.h"

namespace dreamguard {

// Everything one run is made of: the save store, the engine and the platform's systems, each
// built on the ones before it. However the run ends (its normal end, an error return, an
// exception, a stop signal), they go in reverse: the engine's objects first, so their last
// hooks still find the save and every system; then the platform; then the store, which writes
// what is pending.
//
// The engine's process-wide front-ends (Engine::current, Saves::store, PhysicsWorld::current
// and the rest) point into this world while it stands: the game's components reach the
// systems through them, as they cannot be handed a world.
class World {
 public:
  explicit World(std::unique_ptr<eng::Store> store);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Throws NoDisplay or eng::ScriptError as Platform does; the world is then without one.
  void openPlatform(const Options& options, const std::filesystem::path& dataDir);

  eng::Store& store() { return *store_; }
  eng::Engine& engine() { return engine_; }
  Platform& platform() { return *platform_; }

  // Shuts the engine and the platform down and writes the save; false when some of it could not
  // be written (a full disk all along). The store stays open for reading.
  bool close();

 private:
  void shutDownSystems();

  std::unique_ptr<eng::Store> store_;
  eng::Saves saves_;
  eng::Engine engine_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace dreamguard
