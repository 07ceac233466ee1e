#pragma once
#include <array>
#include <string_view>

#include "game/ui/SceneUi.h"

namespace eng {
class Component;
class Engine;
class GameObject;
}  // namespace eng

// Helpers the progress screens share.
namespace progress_ui {

// The first component of the object whose registered type has this name; null when none.
// Partners owned by other folders (the presentation animator, the launch line) are reached
// through their registered fields, so this folder builds without their headers.
using scene_ui::componentNamed;
// The first such component in the scene, inactive objects included; null when none.
eng::Component* findComponentNamed(eng::Engine& engine, std::string_view typeName);

// Registered fields by name; a missing component or field reads `def` and ignores writes.
void setBoolField(eng::Component* c, std::string_view field, bool v);
int intField(eng::Component* c, std::string_view field, int def = 0);
void setIntField(eng::Component* c, std::string_view field, int v);

// The presentation animator (type "scr_ui_animate") of an object.
eng::Component* animatorOf(eng::GameObject* obj);
void enableAnimator(eng::GameObject* obj, bool on);

// The night this scene is about: the level run controller's `levelNumber` in a level scene;
// elsewhere (the home screen) the night the player would play next, stored `currentLevel`.
int sceneLevelNumber(eng::Engine& engine);

// Segments 1 … 4 of a motivation bar in order: red, orange, yellow, green.
using Segments = std::array<eng::GameObject*, 4>;
inline constexpr std::array<const char*, 4> kSegmentNames = {"04_red", "03_orange", "02_yellow", "01_green"};
Segments findSegments(eng::GameObject& root);
// Shows segments 1 … m and hides the others; m outside 0 … 4 is treated as 0.
void showSegments(const Segments& s, int m);

// 1-based levels that open a week: 1, 8, 15, … 50.
inline bool isWeekFirst(int level1) { return level1 >= 1 && level1 <= 50 && (level1 - 1) % 7 == 0; }

}  // namespace progress_ui
