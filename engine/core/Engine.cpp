/*
 * Keeps the world's objects and drives them frame by frame. objects_ owns every object, while the
 * lists by name, tag, component type, activity and hook hold raw pointers into it. An object joins
 * those lists through goLive, whether created directly or committed from a Staging. destroy only
 * marks a subtree, and flushDestroyed later sweeps the marked pointers out of the lists before it
 * frees the objects. Hooks may create, disable or destroy objects in the middle of a pass, so the
 * passes work on copies, recheck flags or find their place again by order_.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
}

Engine& Engine::current() { return *g_current; }
bool Engine::hasCurrent() { return g_current != nullptr; }

// scenes_ is built before the body sets g_current, so during that construction current() still
// means the previous engine, if there is one. Engines must end in the reverse order of their
// creation, because the destructor simply puts previous_ back.
Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)), previous_(g_current) {
  g_current = this;
  Time::state() = Time::State{};
}

Engine::~Engine() {
  // Must come first: the hooks it runs may still call current(), which has to mean this engine.
  shutdown();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  g_current = previous_;
}

// A build abandoned before its commit must not leave pointers in live parents.
Staging::~Staging() {
  // Only links to parents outside the batch are cut, since parents inside it die along with their
  // children. After a commit the list is empty and nothing happens here.
  for (auto& o : objects_) {
    GameObject* p = o->parent();
    if (!p) continue;
    bool staged = false;
    for (auto& s : objects_) staged = staged || s.get() == p;
    if (!staged) o->transform().setParent(nullptr, false);
  }
}

GameObject& Staging::create(std::string name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(engine_, std::move(name));
  GameObject& ref = *o;
  if (parent) ref.transform().setParent(&parent->transform(), false);
  objects_.push_back(std::move(o));
  return ref;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *o;
  if (parent) ref.transform().setParent(&parent->transform(), false);
  // Must be settled before goLive, which reads it to decide whether the object joins the active
  // lists.
  ref.activeInHierarchy_ = ref.activeSelf_ && (!parent || parent->activeInHierarchy_);
  objects_.push_back(std::move(o));
  goLive(ref);
  return ref;
}

// Works in three passes: ownership moves over, then flags and lists are set, then hooks run. The
// raw pointers in added stay good because moving a unique_ptr does not move the object.
std::vector<GameObject*> Engine::commit(Staging& staging) {
  std::vector<GameObject*> added;
  for (auto& o : staging.objects_) {
    added.push_back(o.get());
    objects_.push_back(std::move(o));
  }
  // The moves left null pointers behind, which the Staging destructor would otherwise dereference.
  staging.objects_.clear();
  // Staged objects come parents first, so one pass settles every flag before any hook runs.
  for (GameObject* o : added) {
    GameObject* p = o->parent();
    o->activeInHierarchy_ = o->activeSelf_ && (!p || p->activeInHierarchy_);
    goLive(*o);
  }
  // The flags are read again here because a hook of an earlier object may have disabled or
  // destroyed a later one.
  for (GameObject* o : added)
    if (o->activeInHierarchy_ && !o->destroyed_) o->activateComponents();
  return added;
}

// The object stays allocated and listed until flushDestroyed. A second call on the same object
// does nothing.
void Engine::destroy(GameObject& obj) {
  if (obj.destroyed_) return;
  // Comes before the marking, so the subtree is disabled while destroyed_ is still false on it.
  if (obj.activeSelf_) obj.setActive(false);
  std::vector<GameObject*> stack{&obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    if (o->transform().watchedForLayout()) Transform::layoutChanged();
    ++o->life_->generation;
    for (Transform* ch : o->transform().children()) stack.push_back(&ch->gameObject());
  }
  destroyPending_ = true;
}

void Engine::destroyImmediate(GameObject& obj) {
  destroy(obj);
  // Flushes everything pending, not just obj, so other objects marked earlier in the frame are
  // freed here too.
  flushDestroyed();
}

void Engine::restart(GameObject& obj) {
  obj.endLives();
  obj.setActive(false);
  obj.setActive(true);
}

// The flag goes on the root because unloadSceneObjects looks at roots alone.
void Engine::keepAlive(GameObject& obj) { obj.transform().root().gameObject().keepAlive_ = true; }

// For "Menu/Panel/Title" the name looked up is "Menu" and the rest, "Panel/Title", is searched
// under each root of that name until one gives an active object. Without a slash, substr takes the
// whole string.
GameObject* Engine::find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  auto named = byName_.find(nameOrPath.substr(0, slash));
  if (named == byName_.end()) return nullptr;
  if (slash == std::string_view::npos) {
    for (GameObject* o : named->second)
      if (o->activeInHierarchy_ && !o->destroyed_) return o;
    return nullptr;
  }
  for (GameObject* o : named->second) {
    if (o->parent() || o->destroyed_) continue;
    Transform* t = o->transform().find(nameOrPath.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
  }
  return nullptr;
}

GameObject* Engine::findIncludingInactive(std::string_view name) const {
  auto named = byName_.find(name);
  if (named == byName_.end()) return nullptr;
  for (GameObject* o : named->second)
    if (!o->destroyed_) return o;
  return nullptr;
}

const std::vector<GameObject*>* Engine::taggedObjects(std::string_view tag) const {
  // Cheap hash of length, first and last byte: "Player" gives 6*7 + 80*3 + 114 = 396, and 396 % 16
  // is slot 12. An empty tag gets slot 0 because front() and back() need at least one character.
  // Tags that share a slot replace each other, and the comparison of the full tag below tells them
  // apart.
  const size_t slot = tag.empty() ? 0
                                  : (tag.size() * 7 + static_cast<unsigned char>(tag.front()) * 3 +
                                     static_cast<unsigned char>(tag.back())) %
                                        tagsSeen_.size();
  TagSeen& seen = tagsSeen_[slot];
  // The pointer test matters for the empty tag, which equals the tag of an unused entry.
  if (seen.objects && seen.tag == tag) return seen.objects;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;  // not kept: the tag may come
  // Pointers to values of an unordered_map survive rehashing, so later tags do not disturb this
  // one.
  seen = {it->first, &it->second};
  return seen.objects;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  if (const auto* objects = taggedObjects(tag))
    for (GameObject* o : *objects)
      if (o->activeInHierarchy_ && !o->destroyed_) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (const auto* objects = taggedObjects(tag))
    for (GameObject* o : *objects)
      if (o->activeInHierarchy_ && !o->destroyed_) out.push_back(o);
  return out;
}

// Lists in world order: objects go live in that order, so most inserts are appends.
void Engine::insertInOrder(std::vector<GameObject*>& list, GameObject& o) {
  // The list must be sorted by order_. Inserting 5 into 3, 7, 9 finds 7 and goes before it; an
  // object already present is left alone.
  auto at = std::lower_bound(list.begin(), list.end(), o.order_,
                             [](GameObject* x, uint64_t order) { return x->order_ < order; });
  if (at == list.end() || *at != &o) list.insert(at, &o);
}

void Engine::eraseInOrder(std::vector<GameObject*>& list, GameObject& o) {
  auto at = std::lower_bound(list.begin(), list.end(), o.order_,
                             [](GameObject* x, uint64_t order) { return x->order_ < order; });
  if (at != list.end() && *at == &o) list.erase(at);
}

// The new order_ is the highest so far, so a plain push_back keeps the name list sorted. Numbers
// start at 1 and are not changed by renaming or toggling.
void Engine::goLive(GameObject& o) {
  o.live_ = true;
  o.order_ = nextOrder_++;
  index(o);
  byName_[o.name_].push_back(&o);
  if (o.activeInHierarchy_) listActive(o, true);
}

void Engine::listActive(GameObject& o, bool active) {
  if (active)
    insertInOrder(active_, o);
  else
    eraseInOrder(active_, o);
  // Bit 1 << h is the hook of list h. Removal ignores the bits, since erasing an absent object
  // does nothing.
  for (int h = 0; h < kHooks; ++h) {
    if (!active)
      eraseInOrder(hookLists_[h], o);
    else if (o.hookUsers_ & (1 << h))
      insertInOrder(hookLists_[h], o);
  }
  ++activeEdits_;
}

// Leaves hookUsers_ as it is; a pass skips an object whose bit for the hook is clear.
void Engine::listHookUsers(GameObject& o) {
  for (auto& list : hookLists_) insertInOrder(list, o);
  ++activeEdits_;
}

std::vector<GameObject*>& Engine::listOf(uint8_t hook) {
  // Hook bits 1, 2 and 4 map to lists 0, 1 and 2, matching the shift in listActive, so changing a
  // bit value must stop the build.
  static_assert(Component::kPhysicsStepHook == 1 && Component::kFrameHook == 2 &&
                Component::kLateFrameHook == 4);
  return hookLists_[hook == Component::kPhysicsStepHook ? 0 : hook == Component::kFrameHook ? 1 : 2];
}

void Engine::renamed(GameObject& o, const std::string& oldName) {
  if (auto it = byName_.find(oldName); it != byName_.end()) eraseInOrder(it->second, o);
  // The object keeps its order_, so it takes its place by age among its new namesakes rather than
  // going last.
  insertInOrder(byName_[o.name_], o);
}

void Engine::index(GameObject& o) {
  byTag_[o.tag_].push_back(&o);
  for (auto& c : o.components_) indexComponent(*c);
}

// Shared by all engines, as are the caches in derivedSlots that are compared with it.
uint64_t Engine::typeListsFilled_ = 0;

namespace {
struct TypeSlots {
  std::mutex guard;
  std::unordered_map<std::type_index, size_t> slots;
};
// A local static is built on first use, so slots can be asked for even during static
// initialization.
TypeSlots& typeSlots() {
  static TypeSlots s;
  return s;
}
}  // namespace

size_t Engine::slotOf(const std::type_info& type) {
  TypeSlots& t = typeSlots();
  std::lock_guard lock(t.guard);
  // The size is read before the insertion, so new types get 0, 1, 2 and so on, while a known type
  // keeps its number.
  return t.slots.try_emplace(type, t.slots.size()).first->second;
}

size_t Engine::slotCount() {
  TypeSlots& t = typeSlots();
  std::lock_guard lock(t.guard);
  return t.slots.size();
}

void Engine::indexComponent(Component& c) {
  const size_t slot = c.typeSlot_;
  // Slots are numbered across the whole process, so this engine may meet slot 5 while its table
  // holds 3 entries; the gaps stay empty.
  if (slot >= byType_.size()) byType_.resize(slot + 1);
  if (byType_[slot].empty()) ++typeListsFilled_;
  byType_[slot].push_back(&c);
}

void Engine::retagged(GameObject& o, const std::string& oldTag) {
  // A linear erase is needed because retagged objects go to the end, so a tag's list is not sorted
  // by order_.
  if (auto it = byTag_.find(oldTag); it != byTag_.end()) std::erase(it->second, &o);
  byTag_[o.tag_].push_back(&o);
}

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent() && !o->destroyed_) out.push_back(o.get());
  return out;
}

// Visits, in world order, the objects that existed when the pass began and are active when
// their turn comes (as a walk over every object would), through the list of active ones.
template <class F>
void Engine::forEachLive(F&& f) {
  forEachLive(0, std::forward<F>(f));
}

template <class F>
void Engine::forEachLive(uint8_t hook, F&& f) {
  const std::vector<GameObject*>& list = hook ? listOf(hook) : active_;
  // Objects that go live during the pass get this number or a higher one, which ends the walk
  // before them.
  const uint64_t end = nextOrder_;
  size_t i = 0;
  uint64_t edits = activeEdits_;
  for (uint64_t next = 0;;) {
    // If the list holds 4, 6, 9 and the visit to 6 removes 4, next is 7 and the search lands on 9
    // at its new index. Without it, 9 would be skipped.
    if (edits != activeEdits_) {  // the list changed under the pass: find our place again
      i = static_cast<size_t>(
          std::lower_bound(list.begin(), list.end(), next,
                           [](GameObject* x, uint64_t order) { return x->order_ < order; }) -
          list.begin());
      edits = activeEdits_;
    }
    if (i >= list.size() || list[i]->order_ >= end) break;
    GameObject* o = list[i++];
    next = o->order_ + 1;
    if (!o->activeInHierarchy_ || o->destroyed_ || (hook && !(o->hookUsers_ & hook))) continue;
    bool used = false, whole = true;
    // Indexed, with the size read each time, because a hook may add components and reallocate the
    // vector.
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      if (c->live_ && c->started_ && !(c->baseHooks_ & hook)) f(*c);
      // Read after the call, so a bit set during it already counts. Components not yet started
      // count as users until they show otherwise.
      used = used || !(c->baseHooks_ & hook);
      if (!o->activeInHierarchy_) {
        whole = false;
        break;
      }
    }
    // Only a complete walk may drop the object from the list. For hook 2, hookUsers_ 7 becomes 5,
    // and the edit count makes this pass find its place again.
    if (hook && whole && !used) {
      o->hookUsers_ &= static_cast<uint8_t>(~hook);
      eraseInOrder(listOf(hook), *o);
      ++activeEdits_;
    }
  }
}

void Engine::queueStart(Component& c) {
  if (c.startQueued_ || c.started_) return;
  c.startQueued_ = true;
  pendingStarts_.push_back(&c);
}

void Engine::runPendingStarts() {
  // An onStart may queue further components, which run in the next round. After 16 rounds the rest
  // wait for the next call, so an endless chain cannot hang the frame.
  for (int round = 0; round < 16 && !pendingStarts_.empty(); ++round) {
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
      if (!c) continue;  // forgotten while queued
      c->startQueued_ = false;
      if (c->live_ && !c->started_) {
        // Set before the hook, so a queueStart made from inside onStart is ignored.
        c->started_ = true;
        c->onStart();
      }
    }
  }
}

void Engine::tick(double realSeconds) {
  int steps = Time::beginFrame(realSeconds);
  for (auto* s : systems_) s->frameBegin();
  runPendingStarts();
  for (int i = 0; i < steps; ++i) {
    forEachLive(Component::kPhysicsStepHook, [](Component& c) { c.onPhysicsStep(); });
    for (auto* s : systems_) s->afterPhysicsStep(Time::kFixedStep);
    // Components queued during one step start before the next step reaches them.
    runPendingStarts();
  }
  forEachLive(Component::kFrameHook, [](Component& c) { c.onFrame(); });
  resumeRoutines();
  forEachLive(Component::kLateFrameHook, [](Component& c) { c.onLateFrame(); });
  flushDestroyed();
  scenes_->endOfFrame();
  // The scene switch may have marked more objects; with nothing pending this returns at once.
  flushDestroyed();
  for (auto* s : systems_) s->frameEnd();
  for (auto* s : systems_) s->render();
}

void Engine::appPause(bool paused) {
  forEachLive([paused](Component& c) { c.onAppPause(paused); });
}

void Engine::unloadSceneObjects() {
  // Collected first because the hooks run by setActive may add to objects_ and invalidate a walk
  // over it.
  std::vector<GameObject*> leaving;
  for (auto& o : objects_)
    if (!o->parent() && !o->keepAlive_ && !o->destroyed_) leaving.push_back(o.get());
  // Every component of the scene is disabled before any is destroyed.
  for (GameObject* o : leaving) o->setActive(false);
  for (GameObject* o : leaving) destroy(*o);
  flushDestroyed();
}

// Unlike a scene unload, this takes kept-alive objects as well. Calling it again on an empty world
// does nothing, so the destructor can follow an explicit call.
void Engine::shutdown() {
  for (auto& o : objects_)
    if (!o->parent() && !o->destroyed_) o->setActive(false);
  for (auto& o : objects_)
    if (!o->parent()) destroy(*o);
  flushDestroyed();
}

void Engine::flushDestroyed() {
  if (!destroyPending_) return;
  destroyPending_ = false;
  std::vector<GameObject*> dying;
  for (auto& o : objects_)
    if (o->destroyed_) dying.push_back(o.get());
  for (GameObject* o : dying)
    for (auto& c : o->components_)
      if (c->created_) c->onDestroy();
  // This and the sweeps below read destroyed_ through the pointers, so they must finish before
  // objects_ frees the objects.
  std::erase_if(pendingStarts_, [](Component* c) { return c && c->owner_->destroyed_; });
  for (auto& [tag, objs] : byTag_) std::erase_if(objs, [](GameObject* o) { return o->destroyed_; });
  for (auto& [name, objs] : byName_) std::erase_if(objs, [](GameObject* o) { return o->destroyed_; });
  if (std::erase_if(active_, [](GameObject* o) { return o->destroyed_; })) ++activeEdits_;
  for (auto& list : hookLists_)
    if (std::erase_if(list, [](GameObject* o) { return o->destroyed_; })) ++activeEdits_;
  for (auto& comps : byType_) std::erase_if(comps, [](Component* c) { return c->owner_->destroyed_; });
  for (GameObject* o : dying) {
    GameObject* p = o->parent();
    // A parent that is dying too needs no unlinking, as its child list goes with it.
    if (p && !p->destroyed_) {
      auto& sib = p->transform_.children_;
      sib.erase(std::remove(sib.begin(), sib.end(), &o->transform_), sib.end());
    }
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
  if (destroyPending_) flushDestroyed();  // onDestroy destroyed more
}

// Pending first ticks of dying objects were swept by flushDestroyed in one pass.
void Engine::forgetComponent(const Component& c) {
  if (!routines_.empty()) stopRoutines(c);
}

void Engine::addSystem(EngineSystem* s) {
  systems_.push_back(s);
  // Lower priority values run first, and the stable sort keeps equal ones in the order they were
  // added.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](EngineSystem* a, EngineSystem* b) { return a->priority() < b->priority(); });
}

void Engine::removeSystem(EngineSystem* s) { std::erase(systems_, s); }

RoutineId Engine::startRoutine(Component& owner, Routine r) {
  Routine::Handle h = r.release();
  // Ids start at 1, so 0 tells the caller that nothing was started.
  if (!h) return 0;
  RoutineId id = nextRoutineId_++;
  routines_.push_back({id, &owner, h});
  // Runs at once up to its first wait, like any call.
  size_t index = routines_.size() - 1;
  // While this is set, stopRoutines only marks the entry, because destroying a coroutine that is
  // not suspended is undefined behaviour.
  routines_[index].running = true;
  h.resume();
  // Searched by id because the routine may have started or stopped others, which moves the
  // entries.
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& e) { return e.id == id; });
  if (it != routines_.end()) {
    it->running = false;
    if (it->handle.done() || it->cancelled) {
      it->handle.destroy();
      routines_.erase(it);
    }
  }
  return id;
}

void Engine::stopRoutines(const Component& owner) {
  for (size_t i = 0; i < routines_.size();) {
    if (routines_[i].owner != &owner) {
      ++i;
      continue;
    }
    if (routines_[i].running) {
      routines_[i].cancelled = true;
      ++i;
    } else {
      routines_[i].handle.destroy();
      // The next entry slides into position i, so i does not advance.
      routines_.erase(routines_.begin() + static_cast<long>(i));
    }
  }
}

size_t Engine::routineCount() const { return routines_.size(); }

namespace {
// A frame wait with afterFrame 10 is due from frame 11. The 1e-9 allowance lets a clock that
// rounding left just under the target count as having reached it.
bool due(const RoutineWait& w) {
  switch (w.kind) {
    case RoutineWait::Kind::Frame:
      return Time::frameCount() > w.afterFrame;
    case RoutineWait::Kind::ScaledSeconds:
      return Time::time() + 1e-9 >= w.until;
    case RoutineWait::Kind::RealSeconds:
      return Time::realtime() + 1e-9 >= w.until;
  }
  return true;
}
}  // namespace

void Engine::resumeRoutines() {
  // Ids are copied first, so routines started during this pass wait until the next one, and those
  // stopped meanwhile are simply not found.
  std::vector<RoutineId> ids;
  ids.reserve(routines_.size());
  for (auto& r : routines_) ids.push_back(r.id);
  for (RoutineId id : ids) {
    auto find = [&] {
      return std::find_if(routines_.begin(), routines_.end(), [id](auto& e) { return e.id == id; });
    };
    auto it = find();
    if (it == routines_.end() || it->cancelled) continue;
    if (!due(it->handle.promise().wait)) continue;
    // The handle is copied because resuming may reallocate the vector and leave the iterator
    // invalid.
    Routine::Handle h = it->handle;
    it->running = true;
    h.resume();
    it = find();  // the vector may have grown while it ran
    if (it == routines_.end()) continue;
    it->running = false;
    if (h.done() || it->cancelled) {
      h.destroy();
      routines_.erase(it);
    }
  }
}

}  // namespace eng
