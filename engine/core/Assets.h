#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace eng {

// Whether `name` stays inside its content folder: a relative path of non-empty parts, none of them
// "." or "..", no backslash or NUL. Every name that maps to a content file (scenes, prefabs and every
// asset kind) passes this one check before any file is opened.
bool isContentName(std::string_view name);

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Named assets (sprites, clips, animators …) loaded once and shared. An asset type declares
//   static constexpr const char* kAssetKind = "sprite";
// and its area registers a loader. The same name always gives the same object, so assets can
// be compared by identity.
//
// One per process, not per world: content is read-only and the same for every engine, so a
// cache across engines (tests make many) is sound.
class Assets {
 public:
  static Assets& instance();

  void setContentDir(std::filesystem::path dir) { contentDir_ = std::move(dir); }
  const std::filesystem::path& contentDir() const { return contentDir_; }

  template <class A>
  void registerLoader(std::function<std::shared_ptr<A>(const std::string& name)> loader) {
    loaders_[typeid(A)] = [loader](const std::string& n) -> std::shared_ptr<void> { return loader(n); };
  }

  template <class A>
  bool hasLoader() const {
    return loaders_.count(typeid(A)) > 0;
  }

  // Throws AssetError naming the kind and the asset when it cannot be loaded, or when its name
  // would leave the content folder (isContentName).
  template <class A>
  std::shared_ptr<const A> get(const std::string& name) {
    return std::static_pointer_cast<const A>(getErased(typeid(A), A::kAssetKind, name));
  }

  void clearCache() { cache_.clear(); }

 private:
  std::shared_ptr<void> getErased(std::type_index type, const char* kind, const std::string& name);
  std::filesystem::path contentDir_ = "content";
  std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace eng
