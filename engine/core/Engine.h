#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace eng {

// A set of objects built without running any hook, then committed to the world at once:
// scene loads and prefab copies use it so that every object exists before the first
// onCreate runs, and a failed build leaves the world untouched.
class Staging {
 public:
  explicit Staging(Engine& e) : engine_(e) {}
  ~Staging();
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  GameObject& create(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  bool empty() const { return objects_.empty(); }

 private:
  friend class Engine;
  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

// The world and its frame loop. One engine is current at a time (Engine::current()): a thin
// front-end for code that runs without an engine at hand (free functions of the game, prefab
// copies, the other front-ends below). The app's world owns the engine; current() only points at
// the newest one alive, and a nested engine (a test's) gives the place back when it ends.
//
// Frame order: systems' frameBegin (input) -> pending first ticks -> fixed steps (each:
// onPhysicsStep of all, systems' afterPhysicsStep) -> pending first ticks -> onFrame ->
// routines -> onLateFrame -> deferred destroys -> scene switch if due -> systems' frameEnd
// (store commit) -> render.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool hasCurrent();

  // A live object at the root or under parent, active, with no components yet.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Adds staged objects to the world in their order and runs their creation hooks.
  std::vector<GameObject*> commit(Staging& staging);

  // Deferred to the end of the frame; the subtree is deactivated at once.
  void destroy(GameObject& obj);
  void destroyImmediate(GameObject& obj);
  // Starts the object's next life where it is, as a pool sends a copy out again even when it
  // is still out: every Ref to it or under it taken before reads null from here on, then the
  // subtree is deactivated and activated again.
  void restart(GameObject& obj);
  // The object's root survives scene changes.
  void keepAlive(GameObject& obj);

  // Active objects only. A name with '/' is a path from a root.
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  // Any object of the world by name, inactive ones included (menus hidden in their scene file).
  GameObject* findIncludingInactive(std::string_view name) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // A final type is looked up in the index of components by type; others need a scan.
  template <class T>
  T* findObjectOfType() const {
    if constexpr (std::is_final_v<T>) {
      const size_t slot = typeSlot<T>();
      if (slot >= byType_.size()) return nullptr;
      for (Component* c : byType_[slot]) {
        GameObject& o = c->gameObject();
        if (o.activeInHierarchy() && !o.isDestroyed() && c->enabled()) return static_cast<T*>(c);
      }
      return nullptr;
    }
    // The first object in world order whose first T is enabled, among the objects that hold a
    // component of a type derived from T.
    GameObject* best = nullptr;
    T* found = nullptr;
    for (size_t slot : derivedSlots<T>()) {
      if (slot >= byType_.size()) continue;
      for (Component* c : byType_[slot]) {
        GameObject& o = c->gameObject();
        if ((best && o.order_ >= best->order_) || !o.activeInHierarchy() || o.isDestroyed()) continue;
        if (auto* t = o.getComponent<T>(); t && t->enabled()) {
          best = &o;
          found = t;
        }
      }
    }
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (o->activeInHierarchy() && !o->isDestroyed())
        for (auto* t : o->getComponents<T>()) out.push_back(t);
    return out;
  }
  std::vector<GameObject*> roots() const;
  size_t objectCount() const { return objects_.size(); }

  // Runs one frame of the given real length.
  void tick(double realSeconds);
  // Sends the app to the background (true) or back (false).
  void appPause(bool paused);
  // Disables every object and destroys the world (quit).
  void shutdown();
  bool quitRequested() const { return quitRequested_; }
  // Whether anyone sees the frames (a window, a screenshot to come). When not, purely visual
  // work skips itself (particles are not made); what the game does and keeps never depends on
  // it, so work that feeds the game (camera shake moves where touches land) keeps running.
  void setShown(bool shown) { shown_ = shown; }
  bool shown() const { return shown_; }
  void requestQuit() { quitRequested_ = true; }

  SceneManager& scenes() { return *scenes_; }

  void addSystem(EngineSystem* s);
  void removeSystem(EngineSystem* s);

  // Routines (Component::startRoutine is the usual way in).
  RoutineId startRoutine(Component& owner, Routine r);
  void stopRoutines(const Component& owner);
  size_t routineCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  void queueStart(Component& c);
  void runPendingStarts();
  void resumeRoutines();
  void flushDestroyed();
  void unloadSceneObjects();
  template <class F>
  void forEachLive(F&& f);
  // Skips the components that showed they leave `hook` to the base (a Component::Hook bit;
  // 0 visits every live component).
  template <class F>
  void forEachLive(uint8_t hook, F&& f);
  void forgetComponent(const Component& c);
  void index(GameObject& o);
  void indexComponent(Component& c);
  void retagged(GameObject& o, const std::string& oldTag);
  void renamed(GameObject& o, const std::string& oldName);
  void goLive(GameObject& o);
  void listActive(GameObject& o, bool active);
  // An object's components changed: it may use every hook again.
  void listHookUsers(GameObject& o);
  static void insertInOrder(std::vector<GameObject*>& list, GameObject& o);
  static void eraseInOrder(std::vector<GameObject*>& list, GameObject& o);

  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    bool cancelled = false;
    bool running = false;
  };

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Live objects by tag and components by their exact type, in the order they joined.
  // Looked up by string_view without making a string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using ObjectsByName = std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>>;
  ObjectsByName byTag_;
  // The lists of the tags asked for last, by a tag's length and ends: finds by tag run many
  // times a frame, and a key is never removed, so a list found stays valid.
  struct TagSeen {
    std::string tag;
    const std::vector<GameObject*>* objects = nullptr;
  };
  mutable std::array<TagSeen, 16> tagsSeen_;
  const std::vector<GameObject*>* taggedObjects(std::string_view tag) const;
  // Indexed by typeSlot: a type's slot is found once, not by hashing its name on every look-up.
  std::vector<std::vector<Component*>> byType_;
  static size_t slotOf(const std::type_info& type);
  template <class T>
  static size_t typeSlot() {
    static const size_t slot = slotOf(typeid(T));
    return slot;
  }
  // Bumped when a type's list of components goes from empty to not: only then can a slot be
  // told to derive from a type (by one of its components).
  static uint64_t typeListsFilled_;
  static size_t slotCount();
  // The slots of the types that are T or derive from it, among those that had a component here.
  template <class T>
  const std::vector<size_t>& derivedSlots() const {
    struct Known {
      uint64_t filled = ~uint64_t{0};
      size_t examined = 0;
      std::vector<size_t> derived, untold;
    };
    static Known k;
    if (k.filled == typeListsFilled_) return k.derived;
    k.filled = typeListsFilled_;
    for (const size_t n = slotCount(); k.examined < n; ++k.examined) k.untold.push_back(k.examined);
    std::erase_if(k.untold, [&](size_t slot) {
      if (slot >= byType_.size() || byType_[slot].empty()) return false;
      if (dynamic_cast<T*>(byType_[slot].front())) k.derived.push_back(slot);
      return true;
    });
    return k.derived;
  }
  // Live objects by name in world order, and the active ones in world order: the frame's
  // passes and finds by name visit these instead of every object.
  ObjectsByName byName_;
  std::vector<GameObject*> active_;
  uint64_t activeEdits_ = 0;  // bumped when active_ or a hook's list changes, so a pass knows its place holds
  // For each per-frame hook, the active objects in world order that may use it (their
  // hookUsers_ bit is set): a pass visits these instead of every active object.
  static constexpr int kHooks = 3;
  std::vector<GameObject*> hookLists_[kHooks];
  std::vector<GameObject*>& listOf(uint8_t hook);
  uint64_t nextOrder_ = 1;
  std::vector<Component*> pendingStarts_;
  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutineId_ = 1;
  std::vector<EngineSystem*> systems_;
  std::unique_ptr<SceneManager> scenes_;
  bool destroyPending_ = false;
  bool quitRequested_ = false;
  bool shown_ = true;
  Engine* previous_ = nullptr;
};

}  // namespace eng
