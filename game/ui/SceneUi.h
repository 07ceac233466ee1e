#pragma once
// Null-safe helpers for reaching and writing scene objects, shared by every game folder.
#include <string>
#include <string_view>

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace scene_ui {

// Writes a label: its interface text, or its world text when it has no interface text.
void setText(eng::GameObject* label, const std::string& text);
std::string textOf(const eng::GameObject* label);
void setActive(eng::GameObject* obj, bool active);
// A descendant by name at any depth, inactive ones included; null when there is none.
eng::GameObject* findDescendant(eng::GameObject& root, std::string_view name);
// A component by registered type name (partners from other folders); null for a null object.
eng::Component* componentNamed(eng::GameObject* obj, std::string_view typeName);

}  // namespace scene_ui
