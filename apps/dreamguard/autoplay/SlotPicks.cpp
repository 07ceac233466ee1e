#include "autoplay/SlotPicks.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Saves.h"
#include "engine/ui/Button.h"
#include "game/level/scr_sceneManager.h"
#include "game/powerups/scr_powerUpSelection.h"
#include "game/powerups/scr_powerUpSelector.h"
#include "game/state/SaveKeys.h"

namespace dreamguard {

namespace {
constexpr const char* kSlots = "Canvas/startHolder/powerUpSlots";

eng::Button* shownButton(eng::GameObject* o) {
  return o && o->activeInHierarchy() ? o->getComponent<eng::Button>() : nullptr;
}

scr_powerUpSelector* slotNumber(eng::Engine& e, int i) {
  eng::GameObject* holder = e.find(std::string(kSlots) + "/powerUpHolder" + std::to_string(i));
  return holder ? holder->getComponent<scr_powerUpSelector>() : nullptr;
}

// The selection stays open after a choice; it asks for one only while its slot is still empty.
bool popUpAsks(eng::Engine& e, eng::GameObject* popUp) {
  if (!popUp || !popUp->activeInHierarchy()) return false;
  auto* item = popUp->getComponentInChildren<scr_powerUpSelection>();
  auto* slot = item ? slotNumber(e, item->whichSlotNow) : nullptr;
  return slot && slot->powerUpToPass == 0;
}
}  // namespace

eng::Button* nextSlotPick(eng::Engine& e) {
  if (scr_sceneManager::GameStart || !eng::Saves::store().loadBool(keys::powerUpUi)) return nullptr;
  eng::GameObject* popUp = e.find(std::string(kSlots) + "/powerUpPopUp");
  if (popUpAsks(e, popUp)) {
    // Strongest first, one not in another slot yet where it can (a second shield or burst
    // fired while the first still runs is spent for nothing); an item not owned yet is
    // painted black and refuses.
    auto chosen = [&](int code) {
      for (int i = 1; i <= 3; ++i)
        if (auto* slot = slotNumber(e, i); slot && slot->powerUpToPass == code) return true;
      return false;
    };
    eng::Button* strongest = nullptr;
    for (const char* item : {"itemExtraZ", "itemBurst", "itemSlomo", "itemInfy"}) {
      eng::GameObject* o = e.find(std::string(kSlots) + "/powerUpPopUp/" + item);
      auto* choice = o ? o->getComponent<scr_powerUpSelection>() : nullptr;
      eng::Button* b = choice && choice->owned() ? shownButton(o) : nullptr;
      if (!b) continue;
      if (!chosen(choice->code())) return b;
      if (!strongest) strongest = b;
    }
    return strongest;
  }
  for (int i = 1; i <= 3; ++i) {
    auto* slot = slotNumber(e, i);
    if (slot && slot->status_open && slot->powerUpToPass == 0)
      if (eng::Button* b = shownButton(&slot->gameObject())) return b;
  }
  return nullptr;
}

}  // namespace dreamguard
