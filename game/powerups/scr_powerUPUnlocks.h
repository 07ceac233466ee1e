#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

// A home-screen description row of a slot power-up (2, 3 or 4): shown as owned once progress
// has passed its level, which also grants it.
class scr_powerUPUnlocks final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUPUnlocks>& b);

  int powerUpNumber = 2;
  eng::GameObject* textUnlock = nullptr;
  eng::GameObject* puName = nullptr;
  eng::Image* img = nullptr;  // this object's Image when not set

  void onEnable() override;
};
