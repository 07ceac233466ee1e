#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A close control for up to four pop-ups; inert while the game is paused.
class scr_closePopUp final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_closePopUp>& b);

  eng::GameObject* popup1 = nullptr;
  eng::GameObject* popup2 = nullptr;
  eng::GameObject* popup3 = nullptr;
  eng::GameObject* popup4 = nullptr;

  void ClosePopUp();
};
