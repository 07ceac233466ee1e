#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The gathering effect (pooled as "power_gather"): flies to the object tagged "Player" within
// 1/6 s, facing it, then switches itself off.
class scr_powerUpCollect final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_powerUpCollect>& b);

  static constexpr float kRate = 6;

  eng::GameObject* player = nullptr;
  float t = 0;
  float angle = 0;
  float adjustment = 1;

  void onEnable() override;
  void onFrame() override;
};
