#pragma once
#include <string>
#include <string_view>

#include "game/ui/SceneUi.h"

namespace eng {
class GameObject;
}

// Small helpers the level components share.
namespace level_ui {

using scene_ui::findDescendant;
using scene_ui::setActive;
using scene_ui::setText;

// Shortest decimal form: whole values without a decimal point ("12", "12.5").
std::string shortDecimal(float v);
void setUniformScale(eng::GameObject* obj, float s);

}  // namespace level_ui
