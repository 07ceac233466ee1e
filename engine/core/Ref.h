#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

// A reference to an object (or one of its components or its transform) for one of its lives:
// get() is null once the object is destroyed or restarted by Engine::restart, even when the
// memory has been freed and reused. A raw pointer held by another object cannot tell a pooled
// copy's next life, or a new object at a freed address, from the one it was given.
//
// For references taken while playing (a requester, a ridden monster, the last one spawned).
// The reference fields of scene and prefab files stay plain pointers: they name objects of the
// same scene or the same prefab copy, which live and restart together with their holder.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (!target) return;
    const GameObject& o = ownerOf(*target);
    target_ = target;
    life_ = o.life_;
    generation_ = o.life_->generation;
  }
  Ref(T& target) : Ref(&target) {}

  T* get() const { return life_ && life_->generation == generation_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return !get(); }
  bool operator==(const T* other) const { return get() == other; }
  // Whether this names that object in its current life.
  bool is(const T* other) const { return other && get() == other; }
  void reset() { *this = Ref(); }

 private:
  static const GameObject& ownerOf(const T& t) {
    if constexpr (std::is_base_of_v<GameObject, T>)
      return t;
    else
      return t.gameObject();
  }

  T* target_ = nullptr;
  std::shared_ptr<const GameObject::Life> life_;
  uint32_t generation_ = 0;
};

// A set of references, with the interface of a set of pointers: a member whose life ended is
// no longer in it, so a new object at a freed address is never mistaken for one put in.
template <class T>
class RefSet {
 public:
  void insert(T* t) {
    if (count(t)) return;
    std::erase_if(refs_, [](const Ref<T>& r) { return !r; });
    refs_.emplace_back(t);
  }
  size_t count(const T* t) const {
    return std::any_of(refs_.begin(), refs_.end(), [t](const Ref<T>& r) { return r.is(t); }) ? 1 : 0;
  }
  void clear() { refs_.clear(); }

 private:
  std::vector<Ref<T>> refs_;
};

}  // namespace eng
