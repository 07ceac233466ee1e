#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/RewardedVideo.h"
#include "game/state/HeroData.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The global game data, on the object tagged "gameData" that lives as long as the app runs.
// At creation it gives every missing save key its first value; it holds the fixed toy table
// and the progress operations several screens share. Its copies of stored values are refreshed
// only by the operations that name them: readers that need the latest value read the store.
// It is also the one listener of the rewarded-video service.
class scr_gameData : public eng::Component, public eng::RewardedVideoListener {
 public:
  static void describe(eng::TypeBuilder<scr_gameData>& b);
  ~scr_gameData() override;

  int noLevels = 50;
  int noHeros = 12;
  int moralLevel = 0;
  int coinCount = 0;
  int selectedHero = 0;
  int currentLevel = 0;
  bool clearAllData = false;
  std::string gameId;  // fallback advertising id where the settings name none for the platform
  bool testMode = true;
  // Who asked for the last rewarded video, in the life it asked in: one destroyed or restarted
  // meanwhile is not told the result.
  eng::Ref<eng::GameObject> adCaller;

  // Whether the device had network reachability at the last check (every 2 s).
  static inline bool internetStatus = false;
  // Whether the app-analytics service resolved its dependencies at start-up.
  static inline bool appAnalyticsAvailable = false;

  // The instance that survives scene changes; null before the first one is created.
  static scr_gameData* instance();

  void Initialize();
  int FindCurrentLevel();
  void ShowStats();
  // Clears the whole store, gives every key its first value again and reloads the active scene.
  void ClearAll();

  static HeroData HeroStats(int heroNum);  // toy 0's row for an index outside 0–11
  HeroData Hero0Stats() const { return HeroStats(0); }
  HeroData Hero1Stats() const { return HeroStats(1); }
  HeroData Hero2Stats() const { return HeroStats(2); }
  HeroData Hero3Stats() const { return HeroStats(3); }
  HeroData Hero4Stats() const { return HeroStats(4); }
  HeroData Hero5Stats() const { return HeroStats(5); }
  HeroData Hero6Stats() const { return HeroStats(6); }
  HeroData Hero7Stats() const { return HeroStats(7); }
  HeroData Hero8Stats() const { return HeroStats(8); }
  HeroData Hero9Stats() const { return HeroStats(9); }
  HeroData Hero10Stats() const { return HeroStats(10); }
  HeroData Hero11Stats() const { return HeroStats(11); }
  static int ReturnCostOfHeroes(int heroNum);  // 0 outside 0–11

  // `status` is the level's stored stars: below 1 (lost, or never finished) costs one unit of
  // motivation, never going below 0. Returns the new motivation.
  int UpdateMoral(int status, int levelNumber);
  std::string ReturnMoralValue() const;
  static std::string PowerUpName(int i);
  // One past the last level that is not marked -1, searching down from the top; 0 if none.
  int HighestLevel() const;
  // Back to the first night of the latest week (at or before the lost one) that has a checkpoint.
  void GameOverReset(int currentLevel);

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  // The rewarded-video service's answers: time frozen while a video plays, the result sent by
  // name ("HonourAdReward", "AdSkipped", "AdFailed") to `adCaller`.
  void onReady(const std::string& placement) override;
  void onStarted(const std::string& placement) override;
  void onError(const std::string& message) override;
  void onFinished(const std::string& placement, eng::AdResult result) override;

 private:
  eng::Routine watchConnectivity();
  bool advertisingStarted_ = false;
};
