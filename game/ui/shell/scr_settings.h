#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Slider;
template <class T>
class TypeBuilder;
}  // namespace eng

// The settings screen: the aiming scheme and the language (kept in the game's store) and the
// music volume, sound volume and full screen (kept in the settings file, so a progress reset leaves them).
class scr_settings final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_settings>& b);

  eng::GameObject* controlTick1 = nullptr;  // shown while scheme 1 is chosen
  eng::GameObject* controlTick2 = nullptr;
  // The two scheme controls; the chosen one is told "OnCall", so a colour set on them shows it
  // full and the other dimmed.
  eng::GameObject* controlChoice1 = nullptr;
  eng::GameObject* controlChoice2 = nullptr;
  eng::Slider* musicSlider = nullptr;
  eng::Slider* soundSlider = nullptr;
  eng::GameObject* fullScreenTick = nullptr;
  eng::GameObject* versionLabel = nullptr;    // the build's version, small
  eng::GameObject* languageTickEn = nullptr;  // shown while English is chosen
  eng::GameObject* languageTickSp = nullptr;

  void PlayerControl(int i);
  void SetMusicVolume(float v);
  void SetSoundVolume(float v);
  void ToggleFullScreen();
  // Stores the language code ("en" or "sp") in `lan` and opens the home screen again on this
  // panel, so every text on it, the ones code composes included, is written in the new language.
  void SetLanguage(std::string code);

  void onCreate() override;
  void onEnable() override;

 private:
  void refresh();
};
