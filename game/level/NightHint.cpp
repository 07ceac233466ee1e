/*
 * Takes a note through waiting, shown and done, driven by onFrame. While waiting, due() is asked
 * each frame; once the note shows, over() is asked instead, until it hides the note and sets done_
 * for the rest of the component's life.
 */
#include "game/level/NightHint.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/ui/SceneUi.h"

void NightHint::describe(eng::TypeBuilder<NightHint>& b) {
  using T = NightHint;
  b.field("note", &T::note)
      .field("night", &T::night)
      .field("seconds", &T::seconds)
      .field("untilFirstShot", &T::untilFirstShot)
      .field("onceKey", &T::onceKey);
}

void NightHint::onCreate() { show(false); }

void NightHint::onFrame() {
  if (done_) return;
  if (!shown_) {
    if (!due()) return;
    // Stored on showing, not on hiding, so a night left midway still uses up the hint.
    if (!onceKey.empty()) eng::Saves::store().saveBool(onceKey, true);
    t_ = 0;
    show(true);
    return;
  }
  // Game time, so a pause that holds time at 0 also holds the note's limit.
  t_ += eng::Time::delta();
  if (over()) {
    show(false);
    done_ = true;
  }
}

bool NightHint::due() const {
  if (!scr_sceneManager::GameStart || !scr_sceneManager::interactionOn) return false;
  if (scr_sceneManager::won || scr_sceneManager::lost) return false;
  if (night > 0) {
    const auto* manager = gameObject().engine().findObjectOfType<scr_sceneManager>();
    // levelNumber counts from 0: night 3 matches levelNumber 2. Without a manager, a hint tied to
    // a night stays hidden.
    if (!manager || manager->levelNumber + 1 != night) return false;
  }
  return onceKey.empty() || !eng::Saves::store().loadBool(onceKey);
}

bool NightHint::over() const {
  if (scr_sceneManager::won || scr_sceneManager::lost) return true;
  if (seconds > 0 && t_ > seconds) return true;
  if (untilFirstShot)
    if (eng::GameObject* gc = gameObject().engine().findWithTag("GameController"))
      if (auto* stats = gc->getComponent<scr_levelStats>(); stats && stats->shotsFired > 0) return true;
  return false;
}

void NightHint::show(bool on) {
  shown_ = on;
  scene_ui::setActive(note, on);
}
