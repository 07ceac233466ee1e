/*
 * Shows the player's settings and writes changes back to two places: the control scheme and the
 * language go through `eng::Saves`, the volumes and full screen through the preference hooks.
 * Enabling the screen runs `refresh()`, which redraws the controls from what is stored.
 * `PlayerControl` and `ToggleFullScreen` store first and then refresh, so the ticks show the value
 * that was kept. The volume setters skip the refresh, as the moved slider already shows its value,
 * and a language change reloads the scene instead.
 */
#include "game/ui/shell/scr_settings.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Saves.h"
#include "engine/ui/Slider.h"
#include "game/state/SaveKeys.h"
#include "game/state/ServiceHooks.h"
#include "game/ui/SceneUi.h"
#include "game/ui/shell/UiClicks.h"

namespace {
// Must match the settings case in `scr_ui_panelSwitch::Switch`.
constexpr int kSettingsPanel = 6;  // the home shell's panel number for the settings

// With no hook installed this gives default preferences and `store()` drops the write, so changes
// do not last.
Preferences current() {
  const ServiceHooks& h = ServiceHooks::get();
  return h.preferences ? h.preferences() : Preferences{};
}

void store(const Preferences& p) {
  if (const ServiceHooks& h = ServiceHooks::get(); h.setPreferences) h.setPreferences(p);
}
}  // namespace

void scr_settings::describe(eng::TypeBuilder<scr_settings>& b) {
  using T = scr_settings;
  b.field("controlTick1", &T::controlTick1)
      .field("controlTick2", &T::controlTick2)
      .field("controlChoice1", &T::controlChoice1)
      .field("controlChoice2", &T::controlChoice2)
      .field("musicSlider", &T::musicSlider)
      .field("soundSlider", &T::soundSlider)
      .field("fullScreenTick", &T::fullScreenTick)
      .field("versionLabel", &T::versionLabel)
      .field("languageTickEn", &T::languageTickEn)
      .field("languageTickSp", &T::languageTickSp)
      .op("PlayerControl", &T::PlayerControl)
      .op("SetMusicVolume", &T::SetMusicVolume)
      .op("SetSoundVolume", &T::SetSoundVolume)
      .op("ToggleFullScreen", &T::ToggleFullScreen)
      .op("SetLanguage", &T::SetLanguage);
}

// Scene bindings cannot pass a slider's value on, so the sliders are wired here.
void scr_settings::onCreate() {
  if (musicSlider) musicSlider->addListener([this](float v) { SetMusicVolume(v); });
  if (soundSlider) soundSlider->addListener([this](float v) { SetSoundVolume(v); });
}

void scr_settings::onEnable() { refresh(); }

void scr_settings::refresh() {
  // An unset scheme reads as 1, and a value other than 2 is shown as scheme 1.
  const int scheme = eng::Saves::store().loadInt(keys::setting_controller, 1);
  scene_ui::setActive(controlTick1, scheme != 2);
  scene_ui::setActive(controlTick2, scheme == 2);
  if (eng::GameObject* chosen = scheme == 2 ? controlChoice2 : controlChoice1) chosen->sendMessage("OnCall");
  const bool spanish = eng::Saves::store().loadString(keys::lan) == "sp";
  scene_ui::setActive(languageTickEn, !spanish);
  scene_ui::setActive(languageTickSp, spanish);
  const Preferences p = current();
  // A notifying set would run the listeners from `onCreate()` and write back what was just read.
  if (musicSlider) musicSlider->setValueWithoutNotify(p.musicVolume);
  if (soundSlider) soundSlider->setValueWithoutNotify(p.soundVolume);
  scene_ui::setActive(fullScreenTick, p.fullScreen);
  const std::string& version = ServiceHooks::get().appVersion;
  scene_ui::setText(versionLabel, version.empty() ? "" : "v" + version);
}

void scr_settings::PlayerControl(int i) {
  ui_clicks::normal(gameObject().engine());
  eng::Saves::store().saveInt(keys::setting_controller, i);
  refresh();
}

void scr_settings::SetMusicVolume(float v) {
  // The preferences are stored as a whole, so the current ones are read first to keep the other
  // fields.
  Preferences p = current();
  p.musicVolume = std::clamp(v, 0.0f, 1.0f);
  store(p);
}

void scr_settings::SetSoundVolume(float v) {
  Preferences p = current();
  p.soundVolume = std::clamp(v, 0.0f, 1.0f);
  store(p);
}

void scr_settings::ToggleFullScreen() {
  ui_clicks::normal(gameObject().engine());
  Preferences p = current();
  p.fullScreen = !p.fullScreen;
  store(p);
  refresh();
}

void scr_settings::SetLanguage(std::string code) {
  ui_clicks::normal(gameObject().engine());
  if (code != "en" && code != "sp") {
    eng::Log::warn("settings: no language \"" + code + "\" (the game speaks en and sp)");
    return;
  }
  eng::Store& store = eng::Saves::store();
  // Choosing the language already in use skips the reload.
  if (store.loadString(keys::lan) == code) return;
  store.saveString(keys::lan, code);
  // Saved before the reload, because the panel switch reads this number in its `onStart()` and
  // then clears it.
  store.saveInt(keys::homeOpen, kSettingsPanel);
  gameObject().engine().scenes().reload();
}
