/*
 * Builds the table of save keys with their first values once, and derives from it the rules that
 * the store's contents must meet. The table and the name functions join prefix and index through
 * the same helper, so a key asked for by number matches the one created. The functions at the end
 * bring stored numbers into range before they serve as indexes.
 */
#include "game/state/SaveKeys.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace keys {

namespace {

// Plain decimal without padding or a range check: level(7) gives "level_7", and level(50) gives a
// name the table does not hold.
std::string indexed(const char* prefix, int n) { return prefix + std::to_string(n); }

class Builder {
 public:
  void one(const char* name, FirstValue first) { out_.push_back({name, std::move(first)}); }
  // n keys prefix0 … prefix(n-1); the first of them may start differently from the rest.
  void family(const char* prefix, int n, FirstValue atZero, FirstValue others) {
    for (int i = 0; i < n; ++i) out_.push_back({indexed(prefix, i), i == 0 ? atZero : others});
  }
  void family(const char* prefix, int n, FirstValue all) { family(prefix, n, all, all); }
  // The key still enters the table, so storeRules() covers its type; only the creation flag is
  // false.
  void absent(const char* name, FirstValue zero) { out_.push_back({name, std::move(zero), false}); }
  // Moves the list out and so ends the builder's use.
  std::vector<SaveKey> take() { return std::move(out_); }

 private:
  std::vector<SaveKey> out_;
};

std::vector<SaveKey> build() {
  Builder b;
  b.one(homeOpen, 0);
  b.one(home_newToy, false);
  b.one(home_newPowerUp, false);
  b.one(home_newBadge, false);
  b.family("medals_", kMedalCount, -1);
  b.one(finalVictoryResult, false);
  b.one(changeHeroFromGame, false);
  b.one(costOfSlot, 25000);
  b.one(adLife, false);
  b.one(engageCount, 0);
  b.one(android_rate_done, false);
  b.one(adForSlot, 0);
  b.one(adForReplay, 0);
  b.one(setting_controller, 1);
  b.one(bookUnlocked, 0);
  b.one(powerUpSlots, 0);
  b.one(powerUpSlot_2, false);
  b.one(powerUpSlot_3, false);
  b.one(powerUpUi, false);
  b.one(introPowerUp, false);
  b.one(showPowerUpTutor2, false);
  b.one(pu_infy, true);
  b.one(pu_slomo, false);
  b.one(pu_burst, false);
  b.one(pu_extraZ, false);
  // The std::string is spelled out because older variant conversion rules would turn a bare
  // literal into a bool.
  b.one(lan, std::string("en"));
  b.one(moral, 4);
  b.one(kills, 0);
  // level_0 starts at 0 and the others at -1, so HighestLevel() gives 1 on a fresh store.
  b.family("level_", kLevelCount, 0, -1);
  // The non-zero checkpoint_0 gives GameOverReset() a week to stop at when it searches downwards.
  b.family("checkpoint_", kWeekCount, 4, 0);
  b.one(showCPSelection, 0);
  b.one(currentLevel, 0);
  b.family("highScore_", kLevelCount, 0);
  b.one(coinCount, 0);
  b.family("hero_", kHeroCount, 1, -1);
  b.one(selectedHero, 0);
  b.family("kill_", kKillMedalCount, 0);
  b.family("goodnight_", kGoodnightCount, 0);
  b.one(completegame, 0);
  b.family("levBadge_", kLevelBadgeCount, 0);
  b.family("heroBadge_", kHeroCount, 0);
  b.one(firstRetry, 0);
  for (const char* k : kFirstMeetings) b.one(k, false);
  b.absent(sleepNoteSeen, false);
  b.absent(allStar, 0);
  return b.take();
}

}  // namespace

std::string level(int n) { return indexed("level_", n); }
std::string highScore(int n) { return indexed("highScore_", n); }
std::string checkpoint(int n) { return indexed("checkpoint_", n); }
std::string hero(int n) { return indexed("hero_", n); }
std::string medals(int n) { return indexed("medals_", n); }
std::string kill(int n) { return indexed("kill_", n); }
std::string goodnight(int n) { return indexed("goodnight_", n); }
std::string levBadge(int n) { return indexed("levBadge_", n); }
std::string heroBadge(int n) { return indexed("heroBadge_", n); }

const std::vector<SaveKey>& all() {
  static const std::vector<SaveKey> table = build();
  return table;
}

const std::vector<eng::Store::KeyRule>& storeRules() {
  static const std::vector<eng::Store::KeyRule> rules = [] {
    std::vector<eng::Store::KeyRule> out;
    for (const SaveKey& k : all()) {
      // The variant's index is cast straight to the store's type, so the alternatives of
      // FirstValue must keep the order of the Type enumerators.
      eng::Store::KeyRule r{k.name, static_cast<eng::Store::Type>(k.first.index()), std::nullopt};
      if (r.type == eng::Store::Type::Int) {
        // rfind from position 0 matches only at the start, and the underscore keeps "heroBadge_0"
        // from counting as a "hero_" key.
        const bool triState = k.name.rfind("level_", 0) == 0 || k.name.rfind("hero_", 0) == 0 ||
                              k.name.rfind("medals_", 0) == 0;
        r.min = triState ? -1 : 0;
      }
      out.push_back(std::move(r));
    }
    return out;
  }();
  return rules;
}

namespace {
// Once per key and value: these are read every frame in places.
void warnOutOfRange(const char* key, int stored, int used) {
  // Key and value are remembered together, so another bad value under the same key is reported
  // too.
  static std::vector<std::pair<std::string, int>> told;
  std::pair<std::string, int> k{key, stored};
  if (std::find(told.begin(), told.end(), k) != told.end()) return;
  told.push_back(k);
  eng::Log::warn(std::string("save: ") + key + " " + std::to_string(stored) + " is out of range; using " +
                 std::to_string(used));
}
}  // namespace

int levelIndex(int stored) {
  // Goes to the nearest end: 60 becomes 49 and -3 becomes 0.
  int used = std::clamp(stored, 0, kLevelCount - 1);
  if (used != stored) warnOutOfRange(currentLevel, stored, used);
  return used;
}

int plusOne(int stored) { return eng::addSaturated(stored, 1); }

int heroIndex(int stored) {
  // Unlike a level, a toy does not go to the nearest end: 12 gives 0, not 11.
  if (stored >= 0 && stored < kHeroCount) return stored;
  warnOutOfRange(selectedHero, stored, 0);
  return 0;
}

}  // namespace keys
