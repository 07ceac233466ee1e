#pragma once
#include <string>
#include <string_view>

#include "game/ui/SceneUi.h"

namespace eng {
class AudioSource;
class Component;
class Engine;
class GameObject;
}  // namespace eng

// Small helpers shared by the power-up components.
namespace powerup_ui {

// Clip indices of the general sound library.
inline constexpr int kClipSlowMotion = 3;
inline constexpr int kClipDreamBurst = 4;
inline constexpr int kClipExtraZ = 5;
inline constexpr int kClipConfirm = 6;
inline constexpr int kClipSelect = 7;
inline constexpr int kClipRefuse = 9;

using scene_ui::componentNamed;
using scene_ui::findDescendant;
using scene_ui::setActive;
bool shown(const eng::GameObject* obj);
// The audio source of the active object with that tag, or null.
eng::AudioSource* sourceWithTag(eng::Engine& engine, std::string_view tag);
// Plays a general library clip on `source` (looped or once) at volume 1.
void playOn(eng::Engine& engine, eng::AudioSource* source, int clip, bool loop);
// Writes a bool or float field of a component by name; false when it has no such field.
bool setBoolField(eng::Component* c, std::string_view field, bool value);
bool setFloatField(eng::Component* c, std::string_view field, float value);
// Sets the text of a label and, when it is localised, its key instead.
void setLabelKey(eng::GameObject* label, const std::string& key);
void setPlainText(eng::GameObject* label, const std::string& text);

}  // namespace powerup_ui
