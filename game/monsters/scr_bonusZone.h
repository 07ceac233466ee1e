#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The bonus points zone (tag "bonusPointsZone"): monsters killed after being in it raise the
// multiplier. Its indicator lights while a monster is inside, for at most 1.5 s at a time.
class scr_bonusZone final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bonusZone>& b);

  eng::GameObject* indicator = nullptr;
  float t = 0;

  void onStart() override;
  void onFrame() override;
  void onTriggerStay(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
};
