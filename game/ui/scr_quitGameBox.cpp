/*
 * Shows and hides the quit box, each with a click sound, and passes a confirmed quit on to the
 * engine. The box's own active state is the only record of whether it is open.
 */
#include "game/ui/scr_quitGameBox.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "game/ui/SceneUi.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kClick = 6;  // general library: the normal click
}  // namespace

void scr_quitGameBox::describe(eng::TypeBuilder<scr_quitGameBox>& b) {
  b.field("box", &scr_quitGameBox::box)
      .op("ShowConfirmationBox", &scr_quitGameBox::ShowConfirmationBox)
      .op("HideConfirmationBox", &scr_quitGameBox::HideConfirmationBox)
      .op("QuitGame", &scr_quitGameBox::QuitGame);
}

// Hidden directly rather than through HideConfirmationBox, which would sound a click at creation.
void scr_quitGameBox::onCreate() { scene_ui::setActive(box, false); }

// Asks for the state in the hierarchy, so a box under a hidden parent counts as not shown.
bool scr_quitGameBox::shown() const { return box && box->activeInHierarchy(); }

void scr_quitGameBox::ShowConfirmationBox() {
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kClick);
  scene_ui::setActive(box, true);
}

void scr_quitGameBox::HideConfirmationBox() {
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kClick);
  scene_ui::setActive(box, false);
}

void scr_quitGameBox::QuitGame() { gameObject().engine().requestQuit(); }
