#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_powerUpSelector;

// On the object named "PowerUpMaster": shows the bottom bar that fits the open slots (one, two
// or three buttons, none before the slots are in use) and runs the power-up tutorial.
class scr_powerUpMasterUi final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUpMasterUi>& b);

  // The speed the tutorial holds the night at until its slot is pressed.
  static constexpr float kTutorialTimeScale = 0.1f;

  eng::GameObject* firstSlot = nullptr;
  eng::GameObject* secondSlot = nullptr;
  eng::GameObject* thirdSlot = nullptr;
  scr_powerUpSelector* scr1 = nullptr;
  scr_powerUpSelector* scr2 = nullptr;
  scr_powerUpSelector* scr3 = nullptr;
  eng::GameObject* oneSlot = nullptr;
  eng::GameObject* twoSlot = nullptr;
  eng::GameObject* threeSlot = nullptr;
  eng::GameObject* tutorObj = nullptr;  // the object named "tutor_powerUp", when present

  // Called by the tutorial night's wave script once its first monsters are out.
  void ShowTutorNow();

  void onStart() override;
  void onFrame() override;

 private:
  void holdForTutorial();
  // The tutorial night holds the bar back until the tutorial brings it in: a slot spent before
  // would leave the tutorial, which only a slot press ends, with nothing to press.
  bool heldForTutorial_ = false;
  // The slot count as of the store's revision slotsReadAt_: read again only after a save.
  int slots_ = 0;
  uint64_t slotsReadAt_ = 0;
};
