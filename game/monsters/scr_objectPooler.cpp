/*
 * Makes a fixed number of copies per tag up front and hands them out in turn. onCreate joins the
 * three lists into pools, build fills one queue per tag, and each spawn restarts the copy at the
 * front. Copies are not handed back, so a pool's size limits how many can be out at once.
 */
#include "game/monsters/scr_objectPooler.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Prefab.h"

void scr_objectPooler::describe(eng::TypeBuilder<scr_objectPooler>& b) {
  b.field("poolTags", &scr_objectPooler::poolTags)
      .definesKeys("pool tag")
      .field("poolPrefabs", &scr_objectPooler::poolPrefabs)
      .namesPrefabs()
      .field("poolSizes", &scr_objectPooler::poolSizes)
      .range(0, kMaxCopies);
}

scr_objectPooler::~scr_objectPooler() {
  // A later pool may have taken over Instance already, and that one must stay.
  if (Instance == this) Instance = nullptr;
}

void scr_objectPooler::onCreate() {
  // Far above the playfield, so copies made here are never seen or touched.
  transform().setPosition({0, 55, 0});
  Instance = this;
  // Entries set in code beforehand win over the lists.
  if (pools.empty()) {
    if (poolTags.size() != poolPrefabs.size() || poolTags.size() != poolSizes.size())
      eng::Log::error("object pool \"" + gameObject().path() +
                      "\": poolTags, poolPrefabs and poolSizes differ in length; extra entries ignored");
    // Lists of 5, 5 and 4 entries give 4 pools.
    size_t n = std::min({poolTags.size(), poolPrefabs.size(), poolSizes.size()});
    for (size_t i = 0; i < n; ++i) pools.push_back({poolTags[i], poolPrefabs[i], poolSizes[i]});
  }
}

void scr_objectPooler::onStart() { build(); }

void scr_objectPooler::build() {
  if (built_) return;
  // Set before the loop, so a spawn made by a copy while it is being created cannot start a second
  // build.
  built_ = true;
  poolDictionary.clear();
  eng::Engine& engine = gameObject().engine();
  eng::Vec3 at = transform().position();
  float rot = transform().rotation();
  for (const Pool& p : pools) {
    if (poolDictionary.count(p.tag)) {
      eng::Log::error("object pool: a second entry for tag \"" + p.tag + "\" is refused");
      continue;
    }
    std::deque<eng::GameObject*> queue;
    for (int i = 0; i < p.size; ++i) {
      eng::GameObject& copy = eng::instantiatePrefab(engine, p.prefab, nullptr, at, rot);
      // Each copy runs its creation, enabling and disabling work once here.
      copy.setActive(true);
      copy.setActive(false);
      queue.push_back(&copy);
    }
    poolDictionary.emplace(p.tag, std::move(queue));
  }
}

eng::GameObject* scr_objectPooler::SpawnFromPool(const std::string& tag, eng::Vec3 position, float rotation) {
  build();
  auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end() || it->second.empty()) {
    eng::Log::warn("pool \"" + tag + "\" has no entry; spawn abandoned");
    return nullptr;
  }
  auto& queue = it->second;
  eng::GameObject* obj = queue.front();
  // With copies A, B and C, the fourth spawn gets A again, even if it is still in use.
  queue.pop_front();
  queue.push_back(obj);
  obj->transform().setParent(nullptr, true);
  // Placed before the restart because enabling code may read the position, as
  // scr_ghost_spider_move does to choose its crawling direction.
  obj->transform().setPosition(position);
  obj->transform().setRotation(rotation);
  // Always a restart, even for a copy that is still out: what held it from its last life lets go.
  obj->engine().restart(*obj);
  return obj;
}

eng::GameObject* scr_objectPooler::Spawn(const std::string& tag, eng::Vec3 position, float rotation) {
  if (!Instance) {
    eng::Log::warn("no object pool; spawn of \"" + tag + "\" abandoned");
    return nullptr;
  }
  return Instance->SpawnFromPool(tag, position, rotation);
}
