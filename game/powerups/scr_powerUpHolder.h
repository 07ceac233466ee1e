#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Tints a monster's sprite red while it is shown carrying a power-up.
class scr_powerUpHolder final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUpHolder>& b);
  bool carryingPowerUp = false;
  void onEnable() override;
};
