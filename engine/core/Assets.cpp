/*
 * Checks content names and hands out shared assets, loading each through the loader registered for
 * its type and caching it by type and name.
 */
#include "engine/core/Assets.h"

namespace eng {

bool isContentName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (true) {
    const size_t slash = name.find('/', start);
    const std::string_view part =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Catches doubled and trailing slashes as empty parts: "a//b" and "a/" fail, while "a/b..png"
    // passes because only a whole part of ".." is refused.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

Assets& Assets::instance() {
  static Assets a;
  return a;
}

std::shared_ptr<void> Assets::getErased(std::type_index type, const char* kind, const std::string& name) {
  auto key = std::make_pair(type, name);
  // A cached name needs no further check, as only names that passed isContentName are ever stored.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (!isContentName(name))
    throw AssetError(std::string(kind) + " \"" + name +
                     "\": not a name inside the content folder (a relative path "
                     "without \"..\")");
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) throw AssetError(std::string("no loader for ") + kind + " assets");
  std::shared_ptr<void> asset;
  try {
    asset = loader->second(name);
  } catch (const std::exception& e) {
    throw AssetError(std::string(kind) + " \"" + name + "\": " + e.what());
  }
  // Both kinds of failure throw before the cache is written, so a later request tries the loader
  // again.
  if (!asset) throw AssetError(std::string(kind) + " \"" + name + "\" not found");
  cache_[key] = asset;
  return asset;
}

}  // namespace eng
