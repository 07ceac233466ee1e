#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The quit confirmation of the home screens: `box` (hidden at creation; its texts come from
// scr_quitBoxTextManager on it) is shown by Escape or a control; confirming ends the game.
// It sits outside the box so that it can be reached while the box is hidden.
class scr_quitGameBox final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_quitGameBox>& b);

  eng::GameObject* box = nullptr;

  void ShowConfirmationBox();
  void HideConfirmationBox();
  void QuitGame();
  bool shown() const;

  void onCreate() override;
};
