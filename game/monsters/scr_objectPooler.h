#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The level's one object pool. Every monster, effect, bullet and floating text of a run is made
// here before anything spawns and then recycled: a spawn rotates a queue, moves the object and
// restarts it.
class scr_objectPooler final : public eng::Component {
 public:
  struct Pool {
    std::string tag;     // the key callers spawn by
    std::string prefab;  // the template, content/prefabs/NAME.json
    int size = 0;        // number of copies
  };

  // Copies of one kind a scene may ask for: far above any level's need, far below memory trouble.
  static constexpr int kMaxCopies = 1000;

  static void describe(eng::TypeBuilder<scr_objectPooler>& b);
  ~scr_objectPooler() override;

  // The pool every caller uses; a later pool replaces an earlier one. Guns, spawners and dying
  // monsters spawn by tag without a reference field each; it is the scene's pool component
  // itself, gone with its scene.
  static inline scr_objectPooler* Instance = nullptr;

  // Scene values: one entry per pooled kind, as three parallel lists.
  std::vector<std::string> poolTags;
  std::vector<std::string> poolPrefabs;
  std::vector<int> poolSizes;

  // The entries as read from the lists (or set in code before the first tick).
  std::vector<Pool> pools;
  std::map<std::string, std::deque<eng::GameObject*>, std::less<>> poolDictionary;

  // Restarts the oldest copy of `tag` at the given world pose and returns it; null (with a log
  // line) when the tag has no entry or no copies.
  eng::GameObject* SpawnFromPool(const std::string& tag, eng::Vec3 position, float rotation);
  // Spawns through Instance; null when there is no pool.
  static eng::GameObject* Spawn(const std::string& tag, eng::Vec3 position, float rotation);

  bool built() const { return built_; }
  // Makes the copies now if that has not happened yet (the first spawn does it too).
  void build();

  void onCreate() override;
  void onStart() override;

 private:
  bool built_ = false;
};
