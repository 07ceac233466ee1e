/*
 * Connects a component to its owner and engine, and runs the enable and disable hooks when its
 * state changes.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name) : "component"; }

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // The flag is already recorded, but hooks wait until the component is created and its object
  // active. Setting live_ before each hook lets nested calls see the new state.
  if (!owner_ || !owner_->live_ || !owner_->activeInHierarchy() || !created_) return;
  if (e && !live_) {
    live_ = true;
    onEnable();
    if (!started_) owner_->engine().queueStart(*this);
  } else if (!e && live_) {
    live_ = false;
    onDisable();
  }
}

RoutineId Component::startRoutine(Routine r) { return owner_->engine().startRoutine(*this, std::move(r)); }
void Component::stopAllRoutines() { owner_->engine().stopRoutines(*this); }

}  // namespace eng
