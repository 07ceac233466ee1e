/*
 * Prepares the screen shown before the night and starts the night when the button is pressed.
 * onStart closes the pop-ups and shows the power-up slots only if the saves allow it. Until the
 * press, onFrame keeps the pop-up closer in step with the pop-ups. gameStart sets the shared
 * GameStart flag, on which other level code such as the camera waits, then clears this screen
 * away.
 */
#include "game/level/scr_gameStartButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "game/level/LevelAudio.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"

void scr_gameStartButton::describe(eng::TypeBuilder<scr_gameStartButton>& b) {
  // Both spellings of the operation lead to the same method, so a scene may bind either.
  b.field("powerUpSlots", &scr_gameStartButton::powerUpSlots)
      .field("powerUpPopUp", &scr_gameStartButton::powerUpPopUp)
      .field("extraSlotPopUps", &scr_gameStartButton::extraSlotPopUps)
      .field("backShadow", &scr_gameStartButton::backShadow)
      .field("popUpCloser", &scr_gameStartButton::popUpCloser)
      .field("musicLibrary", &scr_gameStartButton::musicLibrary)
      .op("gameStart", &scr_gameStartButton::gameStart)
      .op("GameStart", &scr_gameStartButton::gameStart);
}

void scr_gameStartButton::onStart() {
  if (!musicLibrary) musicLibrary = gameObject().engine().findWithTag("music_library");
  level_ui::setActive(powerUpPopUp, false);
  for (auto* p : extraSlotPopUps) level_ui::setActive(p, false);
  level_ui::setActive(backShadow, true);
  const bool slotsShown = eng::Saves::store().loadBool(keys::powerUpUi);
  for (auto* s : powerUpSlots) level_ui::setActive(s, slotsShown);
}

void scr_gameStartButton::gameStart() {
  // The flag doubles as the guard: a second call neither rings the bell nor touches the screen.
  if (scr_sceneManager::GameStart) return;
  scr_sceneManager::GameStart = true;
  for (auto* s : powerUpSlots) level_ui::setActive(s, false);
  level_ui::setActive(powerUpPopUp, false);
  for (auto* p : extraSlotPopUps) level_ui::setActive(p, false);
  level_ui::setActive(backShadow, false);
  // Hidden here directly because the button switches itself off below and onFrame is not left to
  // do it.
  level_ui::setActive(popUpCloser, false);
  auto bell = level_audio::music(musicLibrary, level_audio::Music::Bell);
  if (bell.clip && musicLibrary)
    if (auto* src = musicLibrary->getComponent<eng::AudioSource>()) src->playOneShot(bell.clip, bell.volume);
  gameObject().setActive(false);
}

// The closer is active exactly while at least one pop-up is; missing pop-ups count as closed.
// Working it out each frame means that a pop-up can be opened or closed from anywhere without
// reporting it.
void scr_gameStartButton::onFrame() {
  bool open = powerUpPopUp && powerUpPopUp->activeSelf();
  for (auto* p : extraSlotPopUps) open = open || (p && p->activeSelf());
  level_ui::setActive(popUpCloser, open);
}
