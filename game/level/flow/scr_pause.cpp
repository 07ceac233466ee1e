#include "game/level/flow/scr_pause.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/level/flow/FlowHelpers.h"
#include "game/level/scr_sceneManager.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kButtonClip = 6;
constexpr size_t kResume = 2;
}  // namespace

void scr_pause::describe(eng::TypeBuilder<scr_pause>& b) { b.op("TogglePause", &scr_pause::TogglePause); }

void scr_pause::onCreate() {
  for (size_t i = 0; i < menu_.size(); ++i) menu_[i] = flow::findNamed(gameObject(), kMenuNames[i]);
  showMenu(false);
}

void scr_pause::showMenu(bool show) {
  for (auto* o : menu_) flow::setActive(o, show);
}

// One menu object stands for the whole menu, since showMenu switches them together.
bool scr_pause::menuShown() const { return menu_[kResume] && menu_[kResume]->activeSelf(); }

void scr_pause::TogglePause() {
  // Once the night has ended its panel owns the screen: a pause menu over it would offer a
  // restart that slips past the game-over reset.
  const bool ended = scr_sceneManager::won || scr_sceneManager::lost;
  if (ended && !menuShown()) return;
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kButtonClip);
  if (eng::Time::scale() == 0 || menuShown()) {
    eng::Audio::setMasterVolume(1);
    showMenu(false);
    const bool interaction = holding_ ? heldInteraction_ : true;
    holding_ = false;
    if (!scr_sceneManager::won && !scr_sceneManager::lost) scr_sceneManager::interactionOn = interaction;
    // Full speed: a slow motion under way when the night was paused has run out meanwhile; a
    // hold of the night's own (the power-up tutorial) takes its speed back itself.
    eng::Time::setScale(1);
  } else {
    eng::Audio::setMasterVolume(0);
    hold();
  }
}

void scr_pause::hold() {
  if (!holding_) {
    holding_ = true;
    heldInteraction_ = scr_sceneManager::interactionOn;
  }
  showMenu(true);
  scr_sceneManager::interactionOn = false;
  eng::Time::setScale(0);
}

void scr_pause::onAppPause(bool paused) {
  if (!paused) return;
  if (!scr_sceneManager::GameStart || scr_sceneManager::won || scr_sceneManager::lost) return;
  hold();
}
