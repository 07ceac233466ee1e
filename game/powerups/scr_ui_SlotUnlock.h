#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The coin option of the in-level slot-unlock pop-up: with enough z-coins it takes the player
// to the home screen's slot shop.
class scr_ui_SlotUnlock final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_SlotUnlock>& b);

  static constexpr const char* kHomeScene = "03_home_2";
  static constexpr int kHomePowerUpPanel = 2;

  bool haveEnough = false;
  std::vector<eng::GameObject*> haveCoins;
  std::vector<eng::GameObject*> notEnough;

  void UnlockSlotNow();

  void onStart() override;
};
