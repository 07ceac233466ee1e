#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A message box with several messages of which one is shown at a time.
class scr_messageBox_work final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_messageBox_work>& b);

  std::vector<eng::GameObject*> message;
  eng::GameObject* oopsButton = nullptr;

  void ShowMessageBox(int i);
  void CloseBox();
  void onCreate() override;
  void onEnable() override;

 private:
  void hideMessages();
};
