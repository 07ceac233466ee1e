#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_levelStats;
class scr_gameData;
class scr_gameReward;
class scr_starMgmt;
class Translations;

// The one controller of a level run, on the object tagged "GameController". It owns the run
// flags every component of the level reads, names the night, plays the music in steps, opens
// and closes the interaction window, and drives the end of the night: accounting (SaveUpdate),
// the reward chain (RewardCheck) and the end panels.
class scr_sceneManager : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_sceneManager>& b);

  // Run flags: valid inside one level scene, reset at the controller's first tick.
  static inline bool GameStart = false;      // the start button was pressed
  static inline bool interactionOn = false;  // the player may aim and fire; monsters may act
  static inline bool won = false;
  static inline bool lost = false;
  static inline bool canContinue = true;      // no reward dialog is waiting for the player
  static inline float slowmoSettings = 1.0f;  // speed factor of monster and pickup motion

  // Scene values.
  int levelNumber = 0;           // 0-49
  float beforShoot = 0;          // first tick -> interaction opens
  float afterShoot = 0;          // interaction closed -> end-of-night processing
  eng::Vec3 starDistribution{};  // x: most sleep left for one star, y: for two stars
  eng::GameObject* uiCanvas = nullptr;
  eng::GameObject* levelNameDisplay = nullptr;  // the title card
  eng::GameObject* points = nullptr;            // text (UI Text or TextRenderer) of the points
  eng::GameObject* healthIndicator = nullptr;   // optional text, cleared every frame

  // Run state.
  int weeknumber = 0;
  int daynumber = 0;
  std::string dayName;
  std::string levelName;
  int kills = 0;             // monsters destroyed in this run; monsters add to it
  int starGive = 0;          // 1-3, fixed at the end of a won run
  int screenTransition = 0;  // 0 running, 1 after a won run's accounting, 2 after a lost one's
  int audioStep = 0;         // 0-3
  float t = 0;               // interaction-window timer (scaled seconds)
  float st = 0;              // how long the title card has shown
  float tempMult = 1;
  float multTime = 0;
  bool saveDone = false;
  bool rewardCheckDone = false;
  bool rateGameWindowShown = false;
  // The accounting of this run ended in game over (UpdateMoral returned 0).
  bool gameOverThisRun = false;

  // Partners found at the first tick.
  eng::GameObject* gameWon = nullptr;      // tag "ui_gameWon"
  eng::GameObject* gameLost = nullptr;     // tag "ui_gameLost"
  eng::GameObject* gameOver = nullptr;     // tag "ui_gameOver"
  eng::GameObject* unlockables = nullptr;  // tag "ui_unlockables"
  scr_gameReward* gameReward = nullptr;
  eng::GameObject* popUpBg = nullptr;       // object named "popUpBg"
  eng::GameObject* sleepingBaby = nullptr;  // tag "sleepingBaby"; looked for each frame until found
  scr_starMgmt* starMgmt = nullptr;         // on the won panel
  scr_levelStats* levelStats = nullptr;
  scr_gameData* gameData = nullptr;
  eng::GameObject* musicLibrary = nullptr;  // tag "music_library"
  eng::GameObject* mainCamera = nullptr;    // tag "MainCamera"
  eng::GameObject* rateGameBox = nullptr;   // tag "rateGameMessageBox"
  eng::AudioSource* audioSource = nullptr;  // the controller's own
  Translations* translations = nullptr;
  std::string lan;

  // Books the run into the store once, in the frame its outcome is reached (the end panels
  // come after the end delay); sets gameOverThisRun.
  void SaveUpdate();
  // One pass of the reward chain: grants at most one reward, or ends the chain.
  void RewardCheck();

  // Name of the night: "Week " + week + "  " + day.
  static std::string NightName(int levelNumber);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

 private:
  void musicSteps();
  void placeChild();
  void titleCard();
  void interactionWindow();
  void bookOutcome();
  void endOfWonRun();
  void endOfLostRun();
  void pointsAndMultiplier();
  void reportNight(const char* outcome);
  // One run-report entry per night: when its end panel shows (after every reward dialog), or
  // when the scene is left before that. Its length runs from the first tick to the outcome.
  bool nightReported_ = false;
  bool childPlaced_ = false;
  double startedAt_ = 0;
  double outcomeAt_ = -1;   // scaled time the night was won or lost; -1 while running
  bool bookedWon_ = false;  // the outcome the store was given
};
