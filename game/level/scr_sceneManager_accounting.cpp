// The end-of-night accounting and the reward chain of the level run controller.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/store/Saves.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_gameReward.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/MedalTable.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/Translations.h"

namespace {

int storyPageFor(int levelNumber) {
  // Night 6 unlocks page 1, night 13 page 2, night 48 page 7 and the last night page 8. 0 means
  // that the night has no page.
  if (levelNumber == 49) return 8;
  if (levelNumber % 7 == 6 && levelNumber <= 48) return levelNumber / 7 + 1;
  return 0;
}

int sumStars(const eng::Store& store, int lastLevel) {
  int sum = 0;
  // The last level is included. A lost night is stored as -1 and lowers the sum, so a full total
  // needs three stars in each night.
  for (int n = 0; n <= lastLevel; ++n) sum += store.loadInt(keys::level(n));
  return sum;
}

bool anyLocked(const eng::Store& store, const medals::Medal& m) {
  // -1 in a toy's key means locked, and a negative owned means that the medal gives no toy
  // outright.
  if (m.owned >= 0 && store.loadInt(keys::hero(m.owned)) == -1) return true;
  for (int toy : m.offered)
    if (store.loadInt(keys::hero(toy)) == -1) return true;
  return false;
}

const char* powerUpKey(int powerUp) {
  static const char* const flags[] = {keys::pu_slomo, keys::pu_burst, keys::pu_extraZ};
  // Takes only 2, 3 or 4, the indices the table's power-up rows must use; 2 picks pu_slomo.
  return flags[powerUp - 2];
}

// What a reward pass reads once: the night it follows, the kills of all nights, the toy in use.
struct RewardPass {
  const eng::Store& store;
  int night;
  int totalKills;
  int hero;
};

// Whether the medal's reward is due after this night (the caller has checked that it was won,
// for every rule but kills).
bool rewardDue(const medals::Medal& m, const RewardPass& p) {
  using medals::Rule;
  const eng::Store& store = p.store;
  const bool tonight = p.night == m.night;
  switch (m.rule) {
    case Rule::PowerUp:
      return tonight && !store.loadBool(powerUpKey(m.index));
    case Rule::FirstRetry:
      // Only 1 qualifies: a game over has happened and its reward is still open. grantReward moves
      // it to 2.
      return tonight && store.loadInt(keys::firstRetry) == 1;
    case Rule::Toys:
      return tonight && anyLocked(store, m);
    case Rule::Kills:
      // Not tied to a night, and the total must exceed the limit: with moreThan = 100 the 101st
      // kill earns it.
      return p.totalKills > m.moreThan && store.loadInt(keys::kill(m.index)) == 0;
    case Rule::FirstMeeting:
      // The medal's title doubles as its store key, so changing that text makes the reward due
      // again.
      return tonight && !store.loadBool(m.title);
    case Rule::WeekAllStars: {
      // The sum starts at night 0, so earlier weeks must be complete too: index 1 is checked after
      // night 13 and needs 42 stars.
      const int last = 7 * m.index + 6;
      return p.night == last && sumStars(store, last) == 21 * (m.index + 1) &&
             store.loadInt(keys::goodnight(m.index)) == 0;
    }
    case Rule::GameComplete:
      return tonight && store.loadInt(keys::level(keys::kLevelCount - 1)) > 0 &&
             store.loadInt(keys::completegame) != 1;
    case Rule::NightBadge:
      return tonight && store.loadInt(keys::levBadge(m.index)) == 0;
    case Rule::ToyBadge:
      // Due after a win on any night, as long as the medal's toy is the one in use.
      return m.index == p.hero && store.loadInt(keys::heroBadge(m.index)) == 0;
    case Rule::AllStars:
      return tonight && sumStars(store, keys::kLevelCount - 1) == 3 * keys::kLevelCount &&
             store.loadInt(keys::allStar) == 0;
  }
  return false;
}

// Stores what the reward changes, the flag that it was granted first.
void grantReward(const medals::Medal& m, eng::Store& store) {
  using medals::Rule;
  // Each case changes the value that rewardDue tests. Without that the same medal would be due in
  // every pass and the chain would not end.
  switch (m.rule) {
    case Rule::PowerUp:
      store.saveBool(powerUpKey(m.index), true);
      store.saveBool(keys::home_newPowerUp, true);
      break;
    case Rule::FirstRetry:
      store.saveInt(keys::firstRetry, 2);
      break;
    case Rule::Toys:
      // The owned toy goes to 1, the offered ones to 0; none is left at -1, which is what stops
      // anyLocked.
      if (m.owned >= 0) store.saveInt(keys::hero(m.owned), 1);
      for (int toy : m.offered) store.saveInt(keys::hero(toy), 0);
      store.saveBool(keys::home_newToy, true);
      break;
    case Rule::Kills:
      store.saveInt(keys::kill(m.index), 1);
      break;
    case Rule::FirstMeeting:
      store.saveBool(m.title, true);
      break;
    case Rule::WeekAllStars:
      store.saveInt(keys::goodnight(m.index), 1);
      break;
    case Rule::GameComplete:
      store.saveInt(keys::completegame, 1);
      break;
    case Rule::NightBadge:
      store.saveInt(keys::levBadge(m.index), 1);
      break;
    case Rule::ToyBadge:
      store.saveInt(keys::heroBadge(m.index), 1);
      break;
    case Rule::AllStars:
      store.saveInt(keys::allStar, 1);
      break;
  }
}

}  // namespace

void scr_sceneManager::SaveUpdate() {
  eng::Store& store = eng::Saves::store();
  const float pts = levelStats ? levelStats->pointsCollected : 0;
  // A save may hold any count: sums stop at the largest int instead of overflowing.
  const int rounded = eng::roundSaturated(pts);
  // Kills and coins are added for lost nights as well. A second call would add them twice, which
  // bookOutcome prevents through saveDone.
  store.saveInt(keys::kills, eng::addSaturated(store.loadInt(keys::kills), kills));
  store.saveInt(keys::coinCount, eng::addSaturated(store.loadInt(keys::coinCount), rounded));

  const std::string levelKey = keys::level(levelNumber);
  const std::string highKey = keys::highScore(levelNumber);
  // A night that was won stays won even if the child is touched once more afterwards.
  // The room turns (screenTransition) with the end panels, after the end delay.
  if (won) {
    // Moves on only if the store has a key for the next night; otherwise the position stays on
    // this one.
    if (store.exists(keys::level(levelNumber + 1))) store.saveInt(keys::currentLevel, levelNumber + 1);
    // The page only rises, so replaying night 6 after night 13 leaves page 2 unlocked.
    if (int page = storyPageFor(levelNumber); page > 0 && store.loadInt(keys::bookUnlocked) < page)
      store.saveInt(keys::bookUnlocked, page);
    if (store.loadInt(highKey) < rounded) store.saveInt(highKey, rounded);
    // Keeps the better result: winning with one star does not replace an earlier three.
    if (store.loadInt(levelKey) < starGive) store.saveInt(levelKey, starGive);
  } else if (lost) {
    if (store.loadInt(highKey) < rounded) store.saveInt(highKey, rounded);
    // Unlike a weaker win, a loss replaces the stars earned here before.
    store.saveInt(levelKey, -1);
  }

  if (!gameData) gameData = scr_gameData::instance();
  gameOverThisRun = false;
  if (gameData) {
    // Has to follow the writes above, since it reads the level key back: -1 after a loss, the best
    // star count after a win.
    const int moral = gameData->UpdateMoral(store.loadInt(levelKey), levelNumber);
    if (moral == 0) {
      gameOverThisRun = true;  // its panel comes after the end delay
      gameData->GameOverReset(levelNumber);
    }
  } else {
    eng::Log::warn("scr_sceneManager: no game data; motivation not updated");
  }
}

void scr_sceneManager::RewardCheck() {
  eng::Store& store = eng::Saves::store();
  // A win on night 6 has already moved currentLevel to 7 in SaveUpdate, so the power-up bar can be
  // enabled right after that night.
  if (store.loadInt(keys::currentLevel) > 6 && !store.loadBool(keys::powerUpUi))
    store.saveBool(keys::powerUpUi, true);

  int hero = store.loadInt(keys::selectedHero);
  // An index outside the toy range falls back to toy 0 before it is compared with the medal rows.
  if (hero < 0 || hero >= keys::kHeroCount) hero = 0;
  const RewardPass pass{store, levelNumber, store.loadInt(keys::kills), hero};
  // Table order is the priority. With two medals due, the first pass grants the earlier row, the
  // next pass the later one, and a third finds nothing and ends the chain.
  for (const medals::Medal& m : medals::table().rows) {
    if (!canContinue) break;
    // After a lost night only kill medals can be granted.
    if (m.rule != medals::Rule::Kills && !won) continue;
    if (!rewardDue(m, pass)) continue;
    grantReward(m, store);
    // The reward is already stored at this point; without a dialog object only its display is
    // skipped.
    if (gameReward) {
      gameReward->Show(gameReward->picture(m));
      level_ui::setText(gameReward->objDes, Translations::Writing(m.popup, lan));
    }
    store.saveInt(keys::medals(m.number), 0);
    // Stops the loop at the next row and holds back further passes until the flag is set again.
    canContinue = false;
  }

  if (canContinue)
    rewardCheckDone = true;
  else
    store.saveBool(keys::home_newBadge, true);
}
