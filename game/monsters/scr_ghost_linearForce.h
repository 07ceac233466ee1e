#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Rigidbody2D;
template <class T>
class TypeBuilder;
}  // namespace eng

// Drifts a floater towards a point just above the child; a dancing floater also sways up and
// down, widely when far and not at all at the aim point.
class scr_ghost_linearForce final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_linearForce>& b);

  float speed = 0;
  float swaySpeed = 0;
  float forceMagnitude = 0;
  float offsetTargetPos = 0;  // per kind: height of the aim point above the child
  eng::GameObject* playerObj = nullptr;
  eng::Vec2 direction;
  eng::Rigidbody2D* rb = nullptr;
  float t = 0;

  void onEnable() override;
  void onPhysicsStep() override;
};
