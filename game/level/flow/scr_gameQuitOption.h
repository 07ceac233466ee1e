#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_loadScene;

// A level's quit confirmation, offered only before the night starts: confirming goes home through
// the level's ways out, which also take back the video grants of this night.
class scr_gameQuitOption final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_gameQuitOption>& b);

  eng::GameObject* confirmationBox = nullptr;
  eng::GameObject* mainButton = nullptr;

  void ShowConfirmationBox();
  void HideConfirmationBox();
  void CallFunction();

  void onCreate() override;
  void onFrame() override;

 private:
  scr_loadScene* loader_ = nullptr;
};
