/*
 * Opens and closes one box, whose own active state is the only record of whether the question is
 * open.
 */
#include "game/level/flow/PauseQuitQuestion.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/ui/SceneUi.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kButtonClip = 6;
}  // namespace

void PauseQuitQuestion::describe(eng::TypeBuilder<PauseQuitQuestion>& b) {
  using T = PauseQuitQuestion;
  b.field("box", &T::box).op("Ask", &T::Ask).op("Cancel", &T::Cancel);
}

void PauseQuitQuestion::onCreate() { scene_ui::setActive(box, false); }

void PauseQuitQuestion::Ask() {
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kButtonClip);
  scene_ui::setActive(box, true);
}

void PauseQuitQuestion::Cancel() {
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kButtonClip);
  scene_ui::setActive(box, false);
}

// Looks at the parents too: a box left active inside a hidden menu does not count as asking.
// Without a box the answer is false.
bool PauseQuitQuestion::asking() const { return box && box->activeInHierarchy(); }
