/*
 * Plays a night of one enemy kind from a three-step table keyed to the number spawned: spawner3,
 * then spawner1 with spawner2, then spawner3 again. The second step also polls for the power-up
 * tutorial, which can slow the game and stop interaction.
 */
#include "game/waves/lss2a_enemySetup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "game/level/scr_sceneManager.h"
#include "game/powerups/scr_powerUpMasterUi.h"
#include "game/state/SaveKeys.h"

namespace {
const std::vector<std::string> kSpawners{"spawner1", "spawner2", "spawner3"};
constexpr const char* kPowerUpMaster = "PowerUpMaster";
}  // namespace

void lss2a_enemySetup::describe(eng::TypeBuilder<lss2a_enemySetup>& b) { describeNight(b, kSpawners); }

lss2a_enemySetup::lss2a_enemySetup() : OneKindNight(3.0f, kSpawners) {
  using waves::Cmp;
  block(0).switchOn({"spawner3"}).switchOff({"spawner1", "spawner2"}).when(Cmp::Gt, 3).then(1, -1);
  block(1)
      .switchOn({"spawner1", "spawner2"})
      .switchOff({"spawner3"})
      .alsoEachFrame([this] { tutorial(); })
      .when(Cmp::Gt, 11)
      .then(2, 3);
  // No exit condition here, so this step lasts once it is reached.
  block(2).switchOn({"spawner3"}).switchOff({"spawner1", "spawner2"});
  setRoam({"spawner3", "spawner2", "spawner1", true, true});
}

void lss2a_enemySetup::tutorial() {
  // Step 1 begins with at least four enemies out and asks nothing until the sixth.
  if (enemiesSpawned <= 5 || eng::Saves::store().loadBool(keys::introPowerUp)) return;
  // Asked once: the tutorial stores its key itself. The night is frozen only when something
  // answered, since only the tutorial's slot gives the speed and the interaction back.
  if (tutorAsked_) return;
  // Set before the lookup, so a missing master is not searched for again on later frames.
  tutorAsked_ = true;
  eng::GameObject* master = gameObject().engine().find(kPowerUpMaster);
  if (!master || master->sendMessage("ShowTutorNow") == 0) return;
  scr_sceneManager::interactionOn = false;
  eng::Time::setScale(scr_powerUpMasterUi::kTutorialTimeScale);
}

void lss2a_enemySetup::dropStep() { oneShot(enemiesSpawned > 7, 2); }
