#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace eng {

class PhysicsWorld;

// A 2D rigid body. Its transform is written from the simulation after every step; moving the
// transform from code teleports the body (velocity kept). Bodies never sleep.
//
// Kinematic bodies move only by their velocity (or by teleports) and push dynamic bodies; they
// report trigger contacts with static and kinematic colliders too, but no solid contacts with
// them. Disabling the component or deactivating its object removes the body (its colliders
// fall back to the next body up, or to static bodies); it comes back at rest.
class Rigidbody2D : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };

  std::string bodyType = "dynamic";  // "dynamic", "kinematic" or "static"
  bool isKinematic = false;          // true overrides bodyType with kinematic
  float gravityScale = 1;
  float mass = 1;  // 0: computed from the colliders' density and area
  bool fixedRotation = false;
  float linearDamping = 0;
  float angularDamping = 0.05f;

  ~Rigidbody2D() override;

  BodyType type() const;
  void setType(BodyType t);

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);
  // World position of the body.
  Vec2 position() const;

  // Forces and torques act during the next physics step only; add them every step for a
  // lasting push. An impulse changes the velocity at the next step by impulse / mass.
  void addForce(Vec2 force);
  void addTorque(float torque);
  void addImpulse(Vec2 impulse);

  void onEnable() override;
  void onDisable() override;

  static void describe(TypeBuilder<Rigidbody2D>& b);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // set while registered
  // Kept for a body not made yet, and read when it is.
  Vec2 velocity_;
  float angularVelocity_ = 0;
  Vec2 force_;
  float torque_ = 0;
  Vec2 impulse_;
  mutable std::string reportedBadType_;
};

}  // namespace eng
