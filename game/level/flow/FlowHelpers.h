#pragma once
#include <string>
#include <string_view>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace flow {

// An object by name: first below `near` (inactive ones included), then anywhere in the world,
// inactive ones included, so menus hidden in their scene file are still found.
eng::GameObject* findNamed(eng::GameObject& near, std::string_view name);

// Writes a label, whether it is an interface text or a world text; no-op for null.
void setText(eng::GameObject* label, const std::string& text);
std::string textOf(const eng::GameObject* label);

void setActive(eng::GameObject* obj, bool active);

// Clip `index` of the general library, once at volume 1 on the interface source.
void playGeneralClip(const eng::Engine& engine, int index);

// Starts an asynchronous load that activates by itself when done; the calling scene keeps
// running behind its cover until then.
void loadAsync(eng::Engine& engine, const std::string& scene);

}  // namespace flow
