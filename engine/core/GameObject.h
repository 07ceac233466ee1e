#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace eng {

class Engine;
template <class T>
class Ref;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  void setName(std::string n);
  const std::string& tag() const { return tag_; }
  void setTag(std::string t);
  bool compareTag(std::string_view t) const { return tag_ == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation runs the hooks of the whole subtree at once; setting the current value is a no-op.
  void setActive(bool active);

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& addComponent(std::unique_ptr<Component> c);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = c->template as<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = c->template as<T>()) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (auto* t = ch->gameObject().template getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (Transform* ch : transform_.children())
      ch->gameObject().template getComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* getComponentInParent() {
    for (GameObject* o = this; o; o = o->parent())
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component whose registered type has this name: for partners whose headers the
  // caller does not include.
  Component* componentNamed(std::string_view typeName) const;

  // Calls the operation on every component of this object that offers it; returns how many
  // did. An argument of the wrong type is logged and that receiver skipped.
  int sendMessage(std::string_view op, const Value& arg = {});

  bool isDestroyed() const { return destroyed_; }
  // Which life of the object this is: a destroy or a restart ends it (see Ref).
  struct Life {
    uint32_t generation = 0;
  };
  // Path from the root, "a/b/c", for messages.
  std::string path() const;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  template <class T>
  friend class Ref;
  void parentChanged();
  // Ends the life of this object and of everything under it: every Ref to them reads null.
  void endLives();
  void refreshActive();
  void activateComponents();
  void deactivateComponents();

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool live_ = false;  // committed to the world: hooks run (staged objects are not live)
  bool destroyed_ = false;
  bool keepAlive_ = false;  // meaningful on roots
  uint64_t order_ = 0;
  // Shared with the Refs taken to it, so they can tell its end even once it is freed.
  std::shared_ptr<Life> life_ =
      std::make_shared<Life>();  // place in the world's object order, given when it goes live
  // Component::Hook bits some component may use; a bit goes once every component has shown it
  // leaves that hook to the base, so the frame's passes skip the object.
  uint8_t hookUsers_ = 0xFF;
};

}  // namespace eng
