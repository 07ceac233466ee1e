#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

// One item of the selection pop-up: offers one power-up (exactly one of the four flags is set
// in the scene) and puts it into the slot that opened the pop-up. Items of power-ups not yet
// owned are painted black and refuse.
class scr_powerUpSelection final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUpSelection>& b);

  bool infy = false, slomo = false, burst = false, extraZ = false;
  int whichSlotNow = 1;
  eng::GameObject* slot1 = nullptr;
  eng::GameObject* slot2 = nullptr;
  eng::GameObject* slot3 = nullptr;
  eng::Image* img = nullptr;  // this object's Image when not set

  // The slot code this item gives: 4 extra z, 3 dream burst, 2 slow motion, else 1.
  int code() const { return extraZ ? 4 : burst ? 3 : slomo ? 2 : 1; }
  bool owned() const;

  void OpenPopUp(int slotnum) { whichSlotNow = slotnum; }
  void SelectThisOne();

  void onCreate() override;
  void onStart() override;
};
