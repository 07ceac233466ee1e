#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ComponentType;

// Base of every behaviour attached to a GameObject. Hooks are called by the engine; see the
// frame order in Engine.h.
class Component {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled, on an object active in the hierarchy, and past its creation hook.
  bool isActiveAndEnabled() const { return live_; }
  bool hasStarted() const { return started_; }

  // Null for a component type never registered.
  const ComponentType* type() const { return type_; }
  std::string_view typeName() const;

  // Whether this component is a T (dynamic_cast's answer), told once per component type and
  // then read from a table: look-ups by type run every frame.
  template <class T>
  bool is() const {
    if constexpr (std::is_base_of_v<T, Component>) {
      return true;  // a base of every component
    } else {
      if (typeSlot_ == kNoSlot) return dynamic_cast<const T*>(this) != nullptr;
      static std::vector<signed char> told;  // by type slot; -1: not asked yet
      if (typeSlot_ >= told.size()) told.resize(typeSlot_ + 1, -1);
      signed char& answer = told[typeSlot_];
      if (answer < 0) answer = dynamic_cast<const T*>(this) != nullptr;
      return answer;
    }
  }
  // This component as a T, or null.
  template <class T>
  T* as() {
    if constexpr (requires(Component * c) { static_cast<T*>(c); })
      return is<T>() ? static_cast<T*>(this) : nullptr;
    else
      return dynamic_cast<T*>(this);  // a type beside Component: a cross cast
  }

  // Starts a routine owned by this component; it runs at once until its first wait.
  RoutineId startRoutine(Routine routine);
  void stopAllRoutines();

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}
  // The base versions of the per-frame hooks note that they were reached, so the engine's
  // passes skip them for this component from then on (a type overrides a hook or never does).
  enum Hook : uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4 };
  virtual void onPhysicsStep() { baseHooks_ |= kPhysicsStepHook; }
  virtual void onFrame() { baseHooks_ |= kFrameHook; }
  virtual void onLateFrame() { baseHooks_ |= kLateFrameHook; }
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(Collision&) {}
  virtual void onCollisionStay(Collision&) {}
  virtual void onCollisionExit(Collision&) {}
  virtual void onAppPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  static constexpr size_t kNoSlot = ~size_t{0};
  size_t typeSlot_ = kNoSlot;  // the engine's number for the dynamic type, given when added
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  uint8_t baseHooks_ = 0;  // Hook bits of the per-frame hooks left to the base
};

}  // namespace eng
