/*
 * Takes a week's checkpoint and switches the screen from its choices to the conclusion panel.
 * onCreate collects the scene objects and hides that panel; onStart then calls ConfirmRefill if
 * the saved pending number equals this scene's level number. ConfirmRefill is also registered as
 * an operation, so it can be triggered apart from onStart, and the done flag lets only the first
 * call act.
 */
#include "game/progress/scr_ui_cp_confirmButton.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "game/level/LevelAudio.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_sceneManager.h"
#include "game/progress/ProgressUi.h"
#include "game/progress/scr_ui_cp_final.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"

namespace {
constexpr int kFullMotivation = 4;
constexpr int kConfirmSound = 8;  // general library: confirm
}  // namespace

void scr_ui_cp_confirmButton::describe(eng::TypeBuilder<scr_ui_cp_confirmButton>& b) {
  b.field("conclusion", &scr_ui_cp_confirmButton::conclusion)
      .field("opt1", &scr_ui_cp_confirmButton::opt1)
      .field("opt2", &scr_ui_cp_confirmButton::opt2)
      .field("opt3", &scr_ui_cp_confirmButton::opt3)
      .field("opt4", &scr_ui_cp_confirmButton::opt4)
      .field("heading1", &scr_ui_cp_confirmButton::heading1)
      .field("skipButton", &scr_ui_cp_confirmButton::skipButton)
      .field("extra1", &scr_ui_cp_confirmButton::extra1)
      .field("extra2", &scr_ui_cp_confirmButton::extra2)
      .field("done", &scr_ui_cp_confirmButton::done)
      .op("ConfirmRefill", &scr_ui_cp_confirmButton::ConfirmRefill);
}

void scr_ui_cp_confirmButton::onCreate() {
  eng::Engine& e = gameObject().engine();
  sceneManager = e.findObjectOfType<scr_sceneManager>();
  if (auto* gd = e.findWithTag("gameData")) gameData = gd->getComponent<scr_gameData>();
  if (auto* sfx = e.findWithTag("uiSfx")) uiSfx = sfx->getComponent<eng::AudioSource>();
  musicLibrary = e.findWithTag("music_library");
  somethingWrong = e.find("somethingWrong");
  if (conclusion) {
    if (auto* anim = conclusion->getComponent<eng::Animator>()) anim->setFloat("justChecking", 30);
    // The component is fetched before the panel is hidden, so ConfirmRefill can set its value
    // while the panel is still inactive.
    finalPanel = conclusion->getComponent<scr_ui_cp_final>();
    conclusion->setActive(false);
  }
}

void scr_ui_cp_confirmButton::onStart() {
  // A stored 0 means no checkpoint is pending, even on the very first night: week one's
  // checkpoint is never rewritten here, and motivation is not refilled for free.
  const int pending = eng::Saves::store().loadInt(keys::showCPSelection);
  // A pending 7 triggers the refill in the scene numbered 7 and in no other. Zero is ruled out
  // separately because equality alone would accept it in a scene whose own number is 0.
  if (pending != 0 && pending == progress_ui::sceneLevelNumber(gameObject().engine())) ConfirmRefill();
}

void scr_ui_cp_confirmButton::ConfirmRefill() {
  if (done) return;
  done = true;
  // The sound is optional: without a source or a clip, the refill still goes ahead.
  if (uiSfx)
    if (auto clip = level_audio::generalSound(musicLibrary, kConfirmSound)) {
      uiSfx->setVolume(1);
      uiSfx->playOneShot(clip, 1);
    }
  eng::Store& store = eng::Saves::store();
  const int levelNumber = progress_ui::sceneLevelNumber(gameObject().engine());
  store.saveInt(keys::moral, kFullMotivation);
  // This reads back the motivation written just above, so the order matters: the checkpoint then
  // holds 4. The integer division gives the checkpoint index, for example 14 / 7 = 2.
  store.saveInt(keys::checkpoint(levelNumber / 7), store.loadInt(keys::moral));
  // Set before the panel is activated, so the value is already in place when the panel's enabling
  // code runs.
  if (finalPanel) finalPanel->showVal = kFullMotivation;
  level_ui::setActive(conclusion, true);
  // Clearing the pending number keeps onStart from taking the same checkpoint again when this
  // scene is next loaded.
  store.saveInt(keys::showCPSelection, 0);
  for (eng::GameObject* o : {opt1, opt2, opt3, opt4, extra1, extra2, skipButton, heading1})
    level_ui::setActive(o, false);
  gameObject().setActive(false);
}
