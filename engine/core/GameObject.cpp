/*
 * Keeps a game object's name, tag, active state and component list in step with the engine, and
 * runs component hooks when that state changes. A change of active state or parent goes through
 * refreshActive, which updates the flags of the subtree and then activates or deactivates the
 * components of live objects. Renames, retags and new components are reported to the engine only
 * while live_ is set. Hooks may call back into these methods, so loops that run them go by index
 * and test the state again.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Ends this life before teardown, so a Ref reads null from here on; the Refs share life_, which
  // outlives the object.
  ++life_->generation;
  for (auto& c : components_) engine_.forgetComponent(*c);
}

void GameObject::setName(std::string n) {
  if (n == name_) return;
  // The engine gets the old name as well, after name() already returns the new one.
  std::string old = std::move(name_);
  name_ = std::move(n);
  if (live_) engine_.renamed(*this, old);
}

void GameObject::setTag(std::string t) {
  if (t == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(t);
  if (live_) engine_.retagged(*this, old);
}

GameObject* GameObject::parent() const {
  return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

std::string GameObject::path() const {
  std::string p = name_;
  // For c under b under a, p grows from "c" to "b/c" to "a/b/c".
  for (GameObject* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
  return p;
}

namespace {
// Only gathers differences and changes no flag. Under an inactive parent an object with activeSelf
// true still gets want = false.
void collectChanged(GameObject& o, bool parentActive, std::vector<std::pair<GameObject*, bool>>& out) {
  bool want = o.activeSelf() && parentActive;
  if (want != o.activeInHierarchy()) out.emplace_back(&o, want);
  for (Transform* ch : o.transform().children()) collectChanged(ch->gameObject(), want, out);
}
}  // namespace

// Flags of the whole subtree change first, so hooks see a consistent world; then the hooks
// run in pre-order, skipping objects whose state a previous hook already changed back.
void GameObject::refreshActive() {
  GameObject* p = parent();
  std::vector<std::pair<GameObject*, bool>> changed;
  // A root counts as having an active parent, so its own flag decides.
  collectChanged(*this, p ? p->activeInHierarchy_ : true, changed);
  for (auto& [o, want] : changed) {
    o->activeInHierarchy_ = want;
    if (o->live_) engine_.listActive(*o, want);
  }
  for (auto& [o, want] : changed) {
    if (!o->live_ || o->activeInHierarchy_ != want) continue;
    if (want)
      o->activateComponents();
    else
      o->deactivateComponents();
  }
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // The parent is checked too, so toggling a child of a watched transform also reports a layout
  // change.
  if (transform_.watchedForLayout() || (transform_.parent() && transform_.parent()->watchedForLayout()))
    Transform::layoutChanged();
  activeSelf_ = active;
  refreshActive();
}

void GameObject::parentChanged() { refreshActive(); }

void GameObject::endLives() {
  // No hook runs and nothing is freed here; a Ref taken afterwards stores the new generation and
  // works.
  ++life_->generation;
  for (Transform* ch : transform_.children()) ch->gameObject().endLives();
}

void GameObject::activateComponents() {
  // Hooks may add components and reallocate the vector, which would break iterators; c stays valid
  // because the vector holds pointers.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!activeInHierarchy_ || destroyed_) return;
    Component* c = components_[i].get();
    if (!c->created_) {
      // Set before the hook, so a nested activation cannot run onCreate twice. Disabled components
      // get onCreate too.
      c->created_ = true;
      c->onCreate();
      if (!activeInHierarchy_ || destroyed_) return;
    }
    // Tested after onCreate, which may have changed enabled_ or already brought the component
    // live.
    if (c->enabled_ && !c->live_) {
      c->live_ = true;
      c->onEnable();
      if (!c->started_) engine_.queueStart(*c);
    }
  }
}

void GameObject::deactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->live_) {
      c->live_ = false;
      c->onDisable();
    }
  }
  // Covers components that were not live as well, and comes after the onDisable calls.
  for (auto& c : components_) engine_.stopRoutines(*c);
}

Component& GameObject::addComponent(std::unique_ptr<Component> c) {
  c->owner_ = this;
  c->type_ = ComponentTypes::global().find(typeid(*c));
  c->typeSlot_ = Engine::slotOf(typeid(*c));
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (transform_.watchedForLayout()) Transform::layoutChanged();
  // Nothing is known yet about the hooks the new component uses, so all bits are set again.
  hookUsers_ = 0xFF;
  if (live_) engine_.indexComponent(ref);
  if (live_ && activeInHierarchy_) engine_.listHookUsers(*this);
  // On a staged or inactive object the hooks wait for activateComponents, which finds created_
  // still false.
  if (live_ && activeInHierarchy_ && !destroyed_) {
    ref.created_ = true;
    ref.onCreate();
    if (ref.enabled_ && !ref.live_ && activeInHierarchy_ && !destroyed_) {
      ref.live_ = true;
      ref.onEnable();
      if (!ref.started_) engine_.queueStart(ref);
    }
  }
  return ref;
}

Component* GameObject::componentNamed(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->type_ && c->type_->name == typeName) return c.get();
  return nullptr;
}

int GameObject::sendMessage(std::string_view opName, const Value& arg) {
  int receivers = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const OpDesc* op = c->type_ ? c->type_->op(opName) : nullptr;
    if (!op) continue;
    // Each receiver starts from the original argument, so a conversion made for one does not reach
    // the next.
    Value v = arg;
    ValueKind given = kindOf(arg);
    // An int 3 is passed as 3.0f; a float is not converted to an int.
    if (op->arg == ValueKind::Float && given == ValueKind::Int)
      v = static_cast<float>(std::get<int>(arg));
    else if (op->arg != ValueKind::None && given != op->arg) {
      Log::error("operation " + std::string(opName) + " of " + c->type_->name + " on \"" + path() +
                 "\" takes " + kindName(op->arg) + ", got " + describe(arg));
      continue;
    }
    if (op->arg == ValueKind::None) v = std::monostate{};
    // The range is tested on an int: an operation with a range must take one, or std::get throws.
    if (op->range && !op->range->contains(std::get<int>(v))) {
      Log::warn("operation " + std::string(opName) + " of " + c->type_->name + " on \"" + path() +
                "\": " + describe(arg) + " is out of range (" + op->range->text() + "); call refused");
      continue;
    }
    op->call(*c, v);
    ++receivers;
  }
  return receivers;
}

}  // namespace eng
