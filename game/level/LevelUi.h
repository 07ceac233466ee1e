#pragma once
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

// Small helpers the level components share.
namespace level_ui {

// Writes `text` into the object's UI Text, or its world TextRenderer when it has no UI Text.
void setText(eng::GameObject* obj, const std::string& text);
// A descendant by name at any depth, inactive ones included; null when there is none.
eng::GameObject* findDescendant(eng::GameObject& root, std::string_view name);
// Shortest decimal form: whole values without a decimal point ("12", "12.5").
std::string shortDecimal(float v);
void setActive(eng::GameObject* obj, bool active);
void setUniformScale(eng::GameObject* obj, float s);

}  // namespace level_ui
