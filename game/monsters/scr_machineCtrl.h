#pragma once
#include "engine/core/Component.h"

namespace eng {
class Animator;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The child's anti-monster machine on the last night ("mm fullThing"): once the boss is beaten
// it powers up (red swirl to green), and when the boss makes its last move it fires, easing
// time back from a near stop.
class scr_machineCtrl final : public eng::Component {
 public:
  static constexpr float kReadySeconds = 2;
  static void describe(eng::TypeBuilder<scr_machineCtrl>& b);

  bool timeToEnd = false;
  bool shockNow = false;
  eng::GameObject* redSwirl = nullptr;
  eng::GameObject* greenSwirl = nullptr;
  eng::GameObject* ping = nullptr;
  eng::GameObject* shockObj = nullptr;
  eng::Animator* anim = nullptr;
  float timer = 0;
  float t = 0;
  float x = 0.05f;

  void onStart() override;
  void onFrame() override;
};
