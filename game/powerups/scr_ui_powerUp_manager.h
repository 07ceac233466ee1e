#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The home screen's slot shop: one button buys the second slot, then the third, for
// `costOfSlot` z-coins each.
class scr_ui_powerUp_manager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_powerUp_manager>& b);

  eng::GameObject* unlock2 = nullptr;
  eng::GameObject* unlock3 = nullptr;
  eng::GameObject* button2 = nullptr;
  eng::GameObject* button3 = nullptr;
  eng::GameObject* unlock2TextEnough = nullptr;
  eng::GameObject* unlock2TextNotEnough = nullptr;
  eng::GameObject* messsageBox = nullptr;  // gets ShowMessageBox(7) after a purchase
  // Shown instead of the slots and the buy button while `powerUpSlots` is 0: no night has shown
  // a slot yet, so there is nothing to fill or buy.
  eng::GameObject* notYetLabel = nullptr;
  int costofslot = 25000;
  // The three slot squares: bought (the first always) show `sr_open`, the next one for sale
  // `sr_forSale`, the third before the second `sr_locked`.
  std::vector<eng::GameObject*> slotSquares;
  std::shared_ptr<const eng::Sprite> sr_open, sr_forSale, sr_locked;

  static constexpr int kBoughtMessage = 7;

  void BuySlot();

  void onEnable() override;

 private:
  void showOffer();
  void showSlotSquares();
};
