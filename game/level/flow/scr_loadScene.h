#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_gameData;

// The level's ways out, on the level scene's object named "Canvas": home or another scene,
// the next night through the loading screen, a retry, and a replay granted by a watched video.
// Every way out sets the time scale back to 1; all but a restart clear the ad grants.
class scr_loadScene final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_loadScene>& b);

  eng::GameObject* fullCover = nullptr;        // the object named "Full Cover" when not set
  eng::GameObject* levelController = nullptr;  // tag "GameController" when not set
  scr_gameData* gameData = nullptr;

  // "01_home" is taken to mean the home screen "03_home_2".
  void LoadLevel(std::string levName);
  void LoadNextLevel();
  void Restart();
  void TrySameLevelAgain() { Restart(); }
  // The lost motivation is given back and the run is marked as a replay.
  void ReplayWithoutLoss();

  // A scene change is under way: further requests are ignored so two loads never race.
  bool leaving() const { return leaving_; }

  void onCreate() override;
  void onStart() override;

 private:
  bool beginLeaving();
  bool leaving_ = false;
};
