#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class AsyncSceneLoad;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_ui_loadingScreen_image;
class scr_messageBox_work;

// The loading screen before a night: names the week, points at the night's day among the
// nights already passed (with their stars), shows the week's story page or picture, and
// loads "level_" + (currentLevel + 1) with activation held until the player touches the
// screen once the load is 90 % done. A night that cannot be built shows `failBox` (a message
// box) whose button goes back home; nothing is saved on the way.
class scr_GameLoadingManager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_GameLoadingManager>& b);

  static constexpr const char* kTouchToContinue = "Touch to continue";  // in English; "touch_continue"

  int currentLevel = 0;
  std::string levelName;
  std::string lan;
  eng::GameObject* weekNumber = nullptr;          // texts (interface or world)
  eng::GameObject* m_Text = nullptr;              // load progress
  eng::GameObject* textNum = nullptr;             // nights left
  std::vector<eng::GameObject*> pointer;          // one per day
  std::vector<eng::GameObject*> finishedPointer;  // one per day
  std::vector<eng::GameObject*> weeklyPage;       // one per week, each with a scr_weeklyPage
  std::vector<int> starValue;                     // stars of each day already passed
  bool overide = false;
  int testCurrentLevel = 0;
  scr_messageBox_work* failBox = nullptr;
  int failMessage = 0;  // the box's message shown when the night cannot be loaded

  void BackHome();

  const std::shared_ptr<eng::AsyncSceneLoad>& load() const { return load_; }

  void onCreate() override;
  void onEnable() override;
  void onStart() override;

 private:
  eng::Routine loading();
  std::shared_ptr<eng::AsyncSceneLoad> load_;
  eng::GameObject* storyObject_ = nullptr;
  bool leaving_ = false;
  scr_ui_loadingScreen_image* background_ = nullptr;
};
