#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace eng

class scr_loadLevel;
class scr_ui_panelSwitch;

// The quit confirmation. In a level it is offered only before the night starts and confirming
// goes home. On the home screens (`homeScreen`) the back key leads to it (after closing an open
// panel) and confirming ends the game.
class scr_gameQuitOption final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_gameQuitOption>& b);

  eng::GameObject* confirmationBox = nullptr;
  eng::GameObject* mainButton = nullptr;
  bool homeScreen = false;
  scr_ui_panelSwitch* panelSwitch = nullptr;  // home: back closes its panel first

  void ShowConfirmationBox();
  void HideConfirmationBox();
  void CallFunction();
  bool boxShown() const;

  void onCreate() override;
  void onFrame() override;

 private:
  scr_loadLevel* loader_ = nullptr;
};
