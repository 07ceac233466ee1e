#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// The dream-burst ring of the slot power-up (tag "pu_burst"): grows from minSize to bigSize
// over its life, fades over the last 15 %, hurts what it meets, then switches itself off.
class scr_dreamBurstCircle final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_dreamBurstCircle>& b);

  static constexpr float kMonsterHit = 15;
  static constexpr float kWeakPointHit = 20;
  static constexpr float kFadeFrom = 0.85f;

  float speed = 1;  // ring lives per second
  eng::Vec3 minSize{0, 0, 1};
  eng::Vec3 bigSize{1, 1, 1};
  bool actiaved = false;
  float t = 0;
  eng::GameObject* imageObj = nullptr;  // this object when not set
  eng::SpriteRenderer* sr = nullptr;
  eng::Color col = eng::Color::white();

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
};
