/*
 * Finds its two target components once at creation, then turns each button press into one call on
 * either of them. The volume is restored before the click is played, because at a muted master
 * level the click would not be heard. The scene or pause call comes last. A press whose target was
 * not found still resets the volume and plays the click, and does nothing more.
 */
#include "game/level/flow/scr_restartCurrentLevele.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "game/level/flow/FlowHelpers.h"
#include "game/level/flow/scr_loadScene.h"
#include "game/level/flow/scr_pause.h"
#include "game/state/SaveKeys.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kButtonClip = 6;
}

void scr_restartCurrentLevele::describe(eng::TypeBuilder<scr_restartCurrentLevele>& b) {
  using T = scr_restartCurrentLevele;
  b.field("loadScene", &T::loadScene)
      .field("pause", &T::pause)
      .op("Restart", &T::Restart)
      .op("LoadHome", &T::LoadHome)
      .op("Toggle", &T::Toggle);
}

void scr_restartCurrentLevele::onCreate() {
  // The buttons usually sit under the canvas; otherwise the one named "Canvas" holds them.
  if (!loadScene) loadScene = gameObject().getComponentInParent<scr_loadScene>();
  if (!pause) pause = gameObject().getComponentInParent<scr_pause>();
  if (loadScene && pause) return;
  // Reached while at least one reference is still empty. Each is tested on its own, so one set in
  // the scene or found among the parents is never replaced by the canvas's.
  if (auto* canvas = flow::findNamed(gameObject(), "Canvas")) {
    if (!loadScene) loadScene = canvas->getComponent<scr_loadScene>();
    if (!pause) pause = canvas->getComponent<scr_pause>();
  }
}

void scr_restartCurrentLevele::Restart() {
  eng::Audio::setMasterVolume(1);
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kButtonClip);
  if (loadScene) loadScene->Restart();
}

void scr_restartCurrentLevele::LoadHome() {
  eng::Audio::setMasterVolume(1);
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kButtonClip);
  // Reset before the scene change is requested, so that the home scene does not start with the old
  // value.
  eng::Saves::store().saveInt(keys::adForSlot, 0);
  if (loadScene) loadScene->LoadLevel("03_home_2");
}

void scr_restartCurrentLevele::Toggle() {
  eng::Audio::setMasterVolume(1);
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kButtonClip);
  if (pause) pause->TogglePause();
}
