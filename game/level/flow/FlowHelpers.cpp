/*
 * Searches for an object by name in widening steps, returning the first match, so a nearby object
 * hides distant namesakes.
 */
#include "game/level/flow/FlowHelpers.h"

#include "engine/core/Engine.h"

namespace flow {

eng::GameObject* findNamed(eng::GameObject& near, std::string_view name) {
  if (auto* below = scene_ui::findDescendant(near, name)) return below;
  eng::Engine& engine = near.engine();
  if (auto* active = engine.find(name)) return active;
  return engine.findIncludingInactive(name);
}

}  // namespace flow
