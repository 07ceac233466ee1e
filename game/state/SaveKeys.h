#pragma once
// Every key the game keeps in the persistent store: its name, its type and the value a fresh
// install starts with. Components read and write the store directly; they take key names from
// here so that a typo is a compile error rather than a silently separate key.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/Store.h"

namespace keys {

// Single keys.
inline constexpr const char* currentLevel = "currentLevel";
inline constexpr const char* kills = "kills";
inline constexpr const char* coinCount = "coinCount";
inline constexpr const char* moral = "moral";
inline constexpr const char* showCPSelection = "showCPSelection";
inline constexpr const char* bookUnlocked = "bookUnlocked";
inline constexpr const char* firstRetry = "firstRetry";
inline constexpr const char* completegame = "completegame";
inline constexpr const char* finalVictoryResult = "finalVictoryResult";
inline constexpr const char* selectedHero = "selectedHero";
inline constexpr const char* changeHeroFromGame = "changeHeroFromGame";
inline constexpr const char* pu_infy = "pu_infy";
inline constexpr const char* pu_slomo = "pu_slomo";
inline constexpr const char* pu_burst = "pu_burst";
inline constexpr const char* pu_extraZ = "pu_extraZ";
inline constexpr const char* powerUpUi = "powerUpUi";
inline constexpr const char* powerUpSlots = "powerUpSlots";
inline constexpr const char* powerUpSlot_2 = "powerUpSlot_2";
inline constexpr const char* powerUpSlot_3 = "powerUpSlot_3";
inline constexpr const char* costOfSlot = "costOfSlot";
inline constexpr const char* introPowerUp = "introPowerUp";
inline constexpr const char* showPowerUpTutor2 = "showPowerUpTutor2";
inline constexpr const char* adForSlot = "adForSlot";
inline constexpr const char* adForReplay = "adForReplay";
inline constexpr const char* adLife = "adLife";
inline constexpr const char* allStar = "allStar";
inline constexpr const char* fe_floater = "fe_floater";
inline constexpr const char* fe_d_floater = "fe_d_floater";
inline constexpr const char* fe_freezer = "fe_freezer";
inline constexpr const char* fe_crawler = "fe_crawler";
inline constexpr const char* fe_spiders = "fe_spiders";
inline constexpr const char* fe_planes = "fe_planes";
inline constexpr const char* fe_s_floater = "fe_s_floater";
inline constexpr const char* fe_bag = "fe_bag";
inline constexpr const char* fe_s_crawler = "fe_s_crawler";
inline constexpr const char* fe_s_d_floater = "fe_s_d_floater";
inline constexpr const char* fe_bombers = "fe_bombers";
inline constexpr const char* fe_s_spider = "fe_s_spider";
inline constexpr const char* fe_bigBoss = "fe_bigBoss";
// The first-meeting flags, one per monster kind.
inline constexpr std::array<const char*, 13> kFirstMeetings = {
    fe_floater, fe_d_floater, fe_freezer,     fe_crawler, fe_spiders,  fe_planes, fe_s_floater,
    fe_bag,     fe_s_crawler, fe_s_d_floater, fe_bombers, fe_s_spider, fe_bigBoss};
inline constexpr const char* home_newToy = "home_newToy";
inline constexpr const char* home_newPowerUp = "home_newPowerUp";
inline constexpr const char* home_newBadge = "home_newBadge";
inline constexpr const char* lan = "lan";
inline constexpr const char* setting_controller = "setting_controller";
inline constexpr const char* homeOpen = "homeOpen";
inline constexpr const char* engageCount = "engageCount";
inline constexpr const char* android_rate_done = "android_rate_done";
// Ours: the note that the Zs above the child are her sleep has been shown.
inline constexpr const char* sleepNoteSeen = "sleepNoteSeen";

// Families: prefix + decimal index, no separator beyond the prefix's own.
inline constexpr int kLevelCount = 50;      // level_, highScore_
inline constexpr int kWeekCount = 8;        // checkpoint_
inline constexpr int kHeroCount = 12;       // hero_, heroBadge_
inline constexpr int kMedalCount = 52;      // medals_
inline constexpr int kKillMedalCount = 5;   // kill_
inline constexpr int kGoodnightCount = 7;   // goodnight_
inline constexpr int kLevelBadgeCount = 5;  // levBadge_

std::string level(int n);
std::string highScore(int n);
std::string checkpoint(int n);
std::string hero(int n);
std::string medals(int n);
std::string kill(int n);
std::string goodnight(int n);
std::string levBadge(int n);
std::string heroBadge(int n);

// Levels and toys read back from the store index tables and name scenes, and the file may have been
// edited or damaged: these bring a stored value into range (with a warning), where it is used.
int levelIndex(int stored);  // clamped to 0 .. kLevelCount - 1
int heroIndex(int stored);   // toy 0 outside 0 .. kHeroCount - 1
int plusOne(int stored);     // a counter one up, staying at the largest int instead of overflowing

// The first value fixes the key's type: int32, bool or string.
using FirstValue = std::variant<int32_t, bool, std::string>;

struct SaveKey {
  std::string name;
  FirstValue first;
  // False for keys that are never created up front: they read as their type's zero until
  // the game writes them.
  bool createdAtFirstStart = true;
};

// Every key, families expanded, in the order a fresh start creates them; keys that are not
// created up front come last.
const std::vector<SaveKey>& all();

// What the store must hold under each key: its type, and for ints the least value that can occur
// (-1 for the tri-state level, toy and medal keys, 0 for every count, index and flag).
const std::vector<eng::Store::KeyRule>& storeRules();

}  // namespace keys
