#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The boss's hand shield (tag "bigBossShield"): a shot at it flashes the shield briefly.
class scr_hitShiled final : public eng::Component {
 public:
  static constexpr float kFlashSeconds = 0.07f;
  static void describe(eng::TypeBuilder<scr_hitShiled>& b);

  std::vector<eng::GameObject*> handShield;
  float t4 = 0;

  void HitTheShield();
  void onCreate() override;
  void onFrame() override;

 private:
  void showFlash(bool on);
};
