#include "World.h"

namespace dreamguard {

World::World(std::unique_ptr<eng::Store> store) : store_(std::move(store)), saves_(*store_) {
  engine_.addSystem(&saves_);
}

// Members would go in reverse of their order, the platform before the engine: the order that
// holds is made here.
World::~World() { shutDownSystems(); }

void World::openPlatform(const Options& options, const std::filesystem::path& dataDir) {
  platform_ = std::make_unique<Platform>(options, engine_, dataDir);
}

void World::shutDownSystems() {
  engine_.shutdown();
  platform_.reset();
}

bool World::close() {
  shutDownSystems();
  store_->commit();
  return !store_->hasPendingChanges();
}

}  // namespace dreamguard
