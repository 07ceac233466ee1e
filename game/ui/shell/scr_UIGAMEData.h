#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng
class scr_gameData;

// The settings screen's reset of all progress, behind a confirmation. An instance on a control
// inside the confirmation has `cancelButton` set: showing the confirmation enables it, and it
// must not hide the confirmation again.
class scr_UIGAMEData final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_UIGAMEData>& b);

  bool cancelButton = false;
  eng::GameObject* text = nullptr;
  eng::GameObject* button1 = nullptr;
  eng::GameObject* button2 = nullptr;
  scr_gameData* gd = nullptr;

  void ResetNowInitiate();
  void ResetCancelled();
  void ResetButtonPressed();

  void onEnable() override;
  void onStart() override;

 private:
  void showConfirmation(bool show);
  eng::GameObject* uiSfx_ = nullptr;
};
