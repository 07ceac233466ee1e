#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

// One slot of the pre-night power-up panel: locked, unlockable, open-empty or open-filled.
// Tapping it opens the selection pop-up (open slots) or the slot-unlock pop-up (unlockable).
class scr_powerUpSelector final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUpSelector>& b);

  static constexpr float kLockedAlpha = 0.38f;

  eng::Image* sr = nullptr;  // this object's Image when not set
  std::shared_ptr<const eng::Sprite> sr_empty, sr_filled, sr_add, sr_locked;
  bool firstOne = false, secondOne = false, thirdOne = false;
  eng::GameObject* popUpPowerUp = nullptr;
  eng::GameObject* popUpSlotUnlock = nullptr;
  eng::GameObject* infy = nullptr;
  eng::GameObject* slomo = nullptr;
  eng::GameObject* burst = nullptr;
  eng::GameObject* extraZ = nullptr;
  // Pop-ups are placed this many reference pixels above the slot.
  float popUpRise = 30;

  int powerUpToPass = 0;
  bool status_open = false;

  void PopUpPowerup();
  void setPowerUp(int code);
  void UnlockSlotbyAd();
  // 1, 2 or 3.
  int slotNumber() const { return firstOne ? 1 : secondOne ? 2 : 3; }
  // Whether the slot is open; before its first tick, from the store (a hidden panel never ticks).
  bool isOpen() const;

  void onCreate() override;
  void onStart() override;

 private:
  void show(const std::shared_ptr<const eng::Sprite>& s, float alpha = 1);
  void placeAboveMe(eng::GameObject* popUp);
  // What the store says of the slots, as of its revision storeReadAt_ (isOpen is asked every
  // frame; the store changes seldom).
  struct StoreSlots {
    int ad = 0;
    bool second = false, third = false;
  };
  mutable StoreSlots storeSlots_;
  mutable uint64_t storeReadAt_ = 0;
};
