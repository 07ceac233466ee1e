#pragma once
#include <string_view>

#include "game/ui/SceneUi.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace flow {

// An object by name: first below `near` (inactive ones included), then anywhere in the world,
// an active one first, so menus hidden in their scene file are still found.
eng::GameObject* findNamed(eng::GameObject& near, std::string_view name);

using scene_ui::setActive;
using scene_ui::setText;
using scene_ui::textOf;

}  // namespace flow
