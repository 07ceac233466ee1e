#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A message box whose close button appears each time the box is shown.
class scr_messageBoxButton final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_messageBoxButton>& b);

  eng::GameObject* oppsButton = nullptr;

  void onCreate() override;
  void onEnable() override;
};
