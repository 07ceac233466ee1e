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
// The presentation animator, owned by another folder, is reached through its registered
// fields, so this folder builds without its header.
using scene_ui::componentNamed;

// A registered bool field by name; a missing component or field ignores the write.
void setBoolField(eng::Component* c, std::string_view field, bool v);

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

// Moves `mover` sideways (its rectangle's anchored x) so that its centre sits over `target`'s,
// using the rectangles of the last interface layout. Either may be null.
void alignX(eng::GameObject* mover, eng::GameObject* target);

// Linear interpolation with the factor clamped to 0 … 1.
inline float lerpClamped(float a, float b, float t) { return a + (b - a) * (t < 0 ? 0 : t > 1 ? 1 : t); }

// 1-based levels that open a week: 1, 8, 15, … 50.
inline bool isWeekFirst(int level1) { return level1 >= 1 && level1 <= 50 && (level1 - 1) % 7 == 0; }

}  // namespace progress_ui
