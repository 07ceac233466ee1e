/*
 * Carries out the level's exits, each of which passes through beginLeaving so that only the first
 * request acts. Loading another scene resets both ad grants, while a restart leaves them alone. A
 * granted replay therefore writes its mark first and then goes through Restart, which keeps it for
 * the rebuilt level.
 */
#include "game/level/flow/scr_loadScene.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "game/level/flow/FlowHelpers.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/audio/scr_music_libraryGeneral.h"

namespace {
constexpr int kConfirmClip = 8;

// Called by the two loads but not by Restart, which would otherwise wipe the adForReplay mark that
// ReplayWithoutLoss has just set to 1.
void clearAdGrants() {
  auto& store = eng::Saves::store();
  store.saveInt(keys::adForSlot, 0);
  store.saveInt(keys::adForReplay, 0);
}
}  // namespace

void scr_loadScene::describe(eng::TypeBuilder<scr_loadScene>& b) {
  using T = scr_loadScene;
  b.field("fullCover", &T::fullCover)
      .field("levelController", &T::levelController)
      .op("LoadLevel", &T::LoadLevel)
      .namesScene()
      .op("LoadNextLevel", &T::LoadNextLevel)
      .op("Restart", &T::Restart)
      .op("TrySameLevelAgain", &T::TrySameLevelAgain)
      .op("ReplayWithoutLoss", &T::ReplayWithoutLoss);
}

void scr_loadScene::onCreate() {
  eng::Engine& engine = gameObject().engine();
  if (!fullCover) fullCover = flow::findNamed(gameObject(), "Full Cover");
  if (!levelController) levelController = engine.findWithTag("GameController");
  gameData = scr_gameData::instance();
}

void scr_loadScene::onStart() { flow::setActive(fullCover, false); }

// Claims the exit: the first caller gets true, later ones false until leaving_ is cleared, which
// happens only when a reload fails.
bool scr_loadScene::beginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

void scr_loadScene::LoadLevel(std::string levName) {
  if (!beginLeaving()) return;
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kConfirmClip);
  eng::Time::setScale(1);
  // The load is asynchronous, so the cover hides the level while it runs.
  flow::setActive(fullCover, true);
  if (levName == "01_home") levName = "03_home_2";
  gameObject().engine().scenes().loadAsync(levName);
  clearAdGrants();
}

void scr_loadScene::LoadNextLevel() {
  if (!beginLeaving()) return;
  scr_music_libraryGeneral::PlayUi(gameObject().engine(), kConfirmClip);
  clearAdGrants();
  eng::Time::setScale(1);
  gameObject().engine().scenes().loadAsync("02_loading");
}

void scr_loadScene::Restart() {
  if (!beginLeaving()) return;
  eng::Engine& engine = gameObject().engine();
  scr_music_libraryGeneral::PlayUi(engine, kConfirmClip);
  eng::Time::setScale(1);
  if (!engine.scenes().reload()) leaving_ = false;  // the scene could not be rebuilt: stay usable
}

void scr_loadScene::ReplayWithoutLoss() {
  // Only looks at leaving_ instead of calling beginLeaving, because Restart claims the exit itself
  // and would give up if it were already taken. The check comes before the saves so that repeated
  // taps cannot add motivation more than once.
  if (leaving_) return;
  auto& store = eng::Saves::store();
  store.saveInt(keys::moral, keys::plusOne(store.loadInt(keys::moral)));
  store.saveInt(keys::adForReplay, 1);
  Restart();
}
