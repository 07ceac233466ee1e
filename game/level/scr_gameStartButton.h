#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The level's start button. Before the night starts it shows the power-up slots (once the
// power-up bar is in use) over a back shadow; pressing it starts the night.
class scr_gameStartButton final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_gameStartButton>& b);

  std::vector<eng::GameObject*> powerUpSlots;  // the three slot objects
  eng::GameObject* powerUpPopUp = nullptr;
  std::vector<eng::GameObject*> extraSlotPopUps;
  eng::GameObject* backShadow = nullptr;
  // Shown exactly while a pop-up is open: a touch beside the pop-up closes it.
  eng::GameObject* popUpCloser = nullptr;
  eng::GameObject* musicLibrary = nullptr;  // tag "music_library" when not set

  // Bound to the button: sets GameStart once and clears the start screen away.
  void gameStart();
  void onStart() override;
  void onFrame() override;
};
