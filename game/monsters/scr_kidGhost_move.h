#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
template <class T>
class TypeBuilder;
}  // namespace eng

// A kid ghost out of a burst bag: a wild, jittering start that settles into a straight run at
// the child. Its collider stays off for about its first second, so it can neither be hit nor
// harm the child while it scatters.
class scr_kidGhost_move final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_kidGhost_move>& b);

  float speed = 0;
  eng::CircleCollider2D* cd2d = nullptr;
  eng::GameObject* playerObj = nullptr;
  eng::Vec2 direction;
  eng::Rigidbody2D* rb = nullptr;
  float t = 0;
  float tempSpeed = 0;
  float tempForce = 0;
  float tempForce2 = 0;
  float rf = 0;
  float rf2 = 0;

  void onEnable() override;
  void onPhysicsStep() override;
};
