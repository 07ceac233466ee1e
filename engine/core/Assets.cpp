/*
 * Looks up shared assets by type and name, running the type's registered loader on the first
 * request and caching the result.
 */
#include "engine/core/Assets.h"

namespace eng {

Assets& Assets::instance() {
  static Assets a;
  return a;
}

std::shared_ptr<void> Assets::getErased(std::type_index type, const char* kind, const std::string& name) {
  auto key = std::make_pair(type, name);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) throw AssetError(std::string("no loader for ") + kind + " assets");
  std::shared_ptr<void> asset;
  try {
    asset = loader->second(name);
  } catch (const std::exception& e) {
    throw AssetError(std::string(kind) + " \"" + name + "\": " + e.what());
  }
  if (!asset) throw AssetError(std::string(kind) + " \"" + name + "\" not found");
  // Reached only on success, so a failed name is tried again on the next request.
  cache_[key] = asset;
  return asset;
}

}  // namespace eng
