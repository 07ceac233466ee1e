#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Leaving a started night from the pause menu asks first: QUIT opens the question (`box`), NO
// (or Escape, through the back key) closes it and the menu is back, YES goes home.
class PauseQuitQuestion final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<PauseQuitQuestion>& b);

  eng::GameObject* box = nullptr;

  void onCreate() override;
  void Ask();
  void Cancel();
  bool asking() const;
};
