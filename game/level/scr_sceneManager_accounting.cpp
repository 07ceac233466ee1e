// The end-of-night accounting and the reward chain of the level run controller.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/store/Saves.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_gameReward.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/scr_gameData.h"
#include "game/ui/Translations.h"

namespace {

int storyPageFor(int levelNumber) {
  if (levelNumber == 49) return 8;
  if (levelNumber % 7 == 6 && levelNumber <= 48) return levelNumber / 7 + 1;
  return 0;
}

int sumStars(const eng::Store& store, int lastLevel) {
  int sum = 0;
  for (int n = 0; n <= lastLevel; ++n) sum += store.loadInt(keys::level(n));
  return sum;
}

bool anyLocked(const eng::Store& store, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (store.loadInt(keys::hero(n)) == -1) return true;
  return false;
}

}  // namespace

void scr_sceneManager::SaveUpdate() {
  eng::Store& store = eng::Saves::store();
  const float pts = levelStats ? levelStats->pointsCollected : 0;
  // A save may hold any count: sums stop at the largest int instead of overflowing.
  const int rounded = eng::roundSaturated(pts);
  store.saveInt(keys::kills, eng::addSaturated(store.loadInt(keys::kills), kills));
  store.saveInt(keys::coinCount, eng::addSaturated(store.loadInt(keys::coinCount), rounded));

  const std::string levelKey = keys::level(levelNumber);
  const std::string highKey = keys::highScore(levelNumber);
  // A night that was won stays won even if the child is touched once more afterwards.
  // The room turns (screenTransition) with the end panels, after the end delay.
  if (won) {
    if (store.exists(keys::level(levelNumber + 1))) store.saveInt(keys::currentLevel, levelNumber + 1);
    if (int page = storyPageFor(levelNumber); page > 0 && store.loadInt(keys::bookUnlocked) < page)
      store.saveInt(keys::bookUnlocked, page);
    if (store.loadInt(highKey) < rounded) store.saveInt(highKey, rounded);
    if (store.loadInt(levelKey) < starGive) store.saveInt(levelKey, starGive);
  } else if (lost) {
    if (store.loadInt(highKey) < rounded) store.saveInt(highKey, rounded);
    store.saveInt(levelKey, -1);
  }

  if (!gameData) gameData = scr_gameData::instance();
  gameOverThisRun = false;
  if (gameData) {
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
  if (store.loadInt(keys::currentLevel) > 6 && !store.loadBool(keys::powerUpUi))
    store.saveBool(keys::powerUpUi, true);

  using Picture = scr_gameReward::Picture;
  const Picture none;
  auto pic = [&](Picture scr_gameReward::*m) -> const Picture& { return gameReward ? gameReward->*m : none; };
  const int n = levelNumber;
  const int totalKills = store.loadInt(keys::kills);
  int hero = store.loadInt(keys::selectedHero);
  if (hero < 0 || hero >= keys::kHeroCount) hero = 0;

  struct Row {
    bool needsWon;
    std::function<bool()> due;
    std::function<void()> grant;
    std::function<const Picture&()> picture;
    const char* textKey;
    int medal;
  };
  auto flagOff = [&](const char* key) { return [&store, key] { return !store.loadBool(key); }; };
  auto flagOn = [&](const char* key) { return [&store, key] { store.saveBool(key, true); }; };
  auto at = [n](int level, std::function<bool()> more) { return [n, level, more] { return n == level && more(); }; };
  auto toys = [&store](int owned, int offeredA, int offeredB) {
    return [&store, owned, offeredA, offeredB] {
      if (owned >= 0) store.saveInt(keys::hero(owned), 1);
      store.saveInt(keys::hero(offeredA), 0);
      store.saveInt(keys::hero(offeredB), 0);
      store.saveBool(keys::home_newToy, true);
    };
  };
  auto powerUp = [&store](const char* key) {
    return [&store, key] {
      store.saveBool(key, true);
      store.saveBool(keys::home_newPowerUp, true);
    };
  };
  auto intIsZero = [&store](std::string key) { return [&store, key] { return store.loadInt(key) == 0; }; };
  auto setOne = [&store](std::string key) { return [&store, key] { store.saveInt(key, 1); }; };
  auto fixed = [&](Picture scr_gameReward::*m) { return [&pic, m]() -> const Picture& { return pic(m); }; };

  std::vector<Row> rows = {
      {true, at(6, flagOff(keys::pu_slomo)), powerUp(keys::pu_slomo), fixed(&scr_gameReward::puUp_2), "pu_powerUp_unlock", 0},
      {true, at(20, flagOff(keys::pu_burst)), powerUp(keys::pu_burst), fixed(&scr_gameReward::puUp_3), "dreamBurst_unlock", 1},
      {true, at(34, flagOff(keys::pu_extraZ)), powerUp(keys::pu_extraZ), fixed(&scr_gameReward::puUp_4), "extraZ_unlock", 2},
      {true, at(0, [&store] { return store.loadInt(keys::firstRetry) == 1; }),
       [&store] { store.saveInt(keys::firstRetry, 2); }, fixed(&scr_gameReward::firstRetry), "rew_f_retry", 3},
      {true, at(2, [&store] { return anyLocked(store, 1, 2); }), toys(-1, 1, 2), fixed(&scr_gameReward::hero1), "new_hero", 4},
      {true, at(9, [&store] { return anyLocked(store, 3, 5); }), toys(3, 4, 5), fixed(&scr_gameReward::hero2), "new_hero", 5},
      {true, at(23, [&store] { return anyLocked(store, 6, 8); }), toys(6, 7, 8), fixed(&scr_gameReward::hero3), "new_hero", 6},
      {true, at(37, [&store] { return anyLocked(store, 9, 11); }), toys(9, 10, 11), fixed(&scr_gameReward::hero4), "new_hero", 7},
  };
  const int killThresholds[] = {50, 200, 800, 3000, 10000};
  for (int k = 0; k < keys::kKillMedalCount; ++k)
    rows.push_back({false,
                    [totalKills, k, thr = killThresholds[k], z = intIsZero(keys::kill(k))] { return totalKills > thr && z(); },
                    setOne(keys::kill(k)),
                    [this, k, &none]() -> const Picture& { return gameReward ? gameReward->killPicture(k) : none; },
                    nullptr, 8 + k});
  static const char* const killText[] = {"b_lev1", "b_lev2", "b_lev3", "b_lev4", "b_lev5"};
  for (int k = 0; k < keys::kKillMedalCount; ++k) rows[8 + k].textKey = killText[k];

  struct Encounter {
    int level;
    const char* key;
    Picture scr_gameReward::*picture;
    int medal;
  };
  const Encounter encounters[] = {
      {0, keys::fe_floater, &scr_gameReward::fe_floater, 13},
      {2, keys::fe_d_floater, &scr_gameReward::fe_d_floater, 14},
      {13, keys::fe_freezer, &scr_gameReward::fe_freezer, 15},
      {6, keys::fe_crawler, &scr_gameReward::fe_crawler, 16},
      {20, keys::fe_spiders, &scr_gameReward::fe_spiders, 17},
      {27, keys::fe_planes, &scr_gameReward::fe_planes, 18},
      {30, keys::fe_s_floater, &scr_gameReward::fe_s_floater, 19},
      {34, keys::fe_bag, &scr_gameReward::fe_bag, 20},
      {37, keys::fe_s_spider, &scr_gameReward::fe_s_spider, 24},
      {32, keys::fe_s_d_floater, &scr_gameReward::fe_s_d_floater, 22},
      {41, keys::fe_bombers, &scr_gameReward::fe_bombers, 23},
      {44, keys::fe_s_crawler, &scr_gameReward::fe_s_crawler, 21},
      {48, keys::fe_bigBoss, &scr_gameReward::fe_bigBoss, 25},
  };
  for (const auto& en : encounters)
    rows.push_back({true, at(en.level, flagOff(en.key)), flagOn(en.key), fixed(en.picture), en.key, en.medal});

  static const char* const gnText[] = {"gn0", "gn1", "gn2", "gn3", "gn4", "gn5", "gn6"};
  for (int w = 0; w < keys::kGoodnightCount; ++w) {
    const int last = 7 * w + 6;
    rows.push_back({true,
                    at(last, [&store, w, last, z = intIsZero(keys::goodnight(w))] {
                      return sumStars(store, last) == 21 * (w + 1) && z();
                    }),
                    setOne(keys::goodnight(w)),
                    [this, w, &none]() -> const Picture& { return gameReward ? gameReward->goodNightPicture(w) : none; },
                    gnText[w], 26 + w});
  }

  rows.push_back({true,
                  at(49, [&store] { return store.loadInt(keys::level(49)) > 0 && store.loadInt(keys::completegame) != 1; }),
                  setOne(keys::completegame), fixed(&scr_gameReward::gameComplete), "gameComplete", 33});

  const int badgeLevels[] = {3, 10, 24, 38, 45};
  static const char* const badgeText[] = {"levLoc0", "levLoc1", "levLoc2", "levLoc3", "levLoc4"};
  for (int b = 0; b < keys::kLevelBadgeCount; ++b)
    rows.push_back({true, at(badgeLevels[b], intIsZero(keys::levBadge(b))), setOne(keys::levBadge(b)),
                    [this, b, &none]() -> const Picture& { return gameReward ? gameReward->levBadgePicture(b) : none; },
                    badgeText[b], 34 + b});

  static const std::vector<std::string> heroText = [] {
    std::vector<std::string> v;
    for (int h = 0; h < keys::kHeroCount; ++h) v.push_back("heroBadge" + std::to_string(h));
    return v;
  }();
  rows.push_back({true, intIsZero(keys::heroBadge(hero)), setOne(keys::heroBadge(hero)),
                  [this, hero, &none]() -> const Picture& { return gameReward ? gameReward->heroBadgePicture(hero) : none; },
                  heroText[hero].c_str(), 39 + hero});

  rows.push_back({true,
                  at(49, [&store] { return sumStars(store, keys::kLevelCount - 1) == 150 && store.loadInt(keys::allStar) == 0; }),
                  setOne(keys::allStar), fixed(&scr_gameReward::secretAllStar), "secretAllStar", 51});

  for (const Row& row : rows) {
    if (!canContinue) break;
    if (row.needsWon && !won) continue;
    if (!row.due()) continue;
    row.grant();
    if (gameReward) {
      gameReward->Show(row.picture());
      level_ui::setText(gameReward->objDes, Translations::Writing(row.textKey, lan));
    }
    store.saveInt(keys::medals(row.medal), 0);
    canContinue = false;
  }

  if (canContinue)
    rewardCheckDone = true;
  else
    store.saveBool(keys::home_newBadge, true);
}
