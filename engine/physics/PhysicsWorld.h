#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionCategories.h"

namespace eng {

class Collider;
class Engine;
class Rigidbody2D;

// Accepts or rejects a collider in a query. It must not change any physics object.
using ColliderFilter = std::function<bool(const Collider&)>;

// The 2D simulation, plugged into the engine's fixed step. After each step's onPhysicsStep
// calls it moves bodies whose transforms were moved, steps, writes dynamic and kinematic
// poses back to their transforms, then reports the contacts of that step to the components of
// both objects (and of the body's object when a child collider touched):
//   onTriggerEnter/Stay/Exit when either collider is a trigger, else onCollisionEnter/Stay/Exit;
//   enter once, stay at every step while touching, exit once.
// A collider that is disabled, destroyed or deactivated gets its exits at once (after the
// current contact reports when that happens inside one). The contacts found in a step are all
// delivered, to the receivers still active, even if a callback disables one of the colliders;
// contacts naming a collider freed by destroyImmediate are dropped. During a scene unload exits
// are not reported.
//
// Contacts are judged at the poses after the step, so a body teleported into a trigger enters
// at the next step. Pairs that report: any pair with a dynamic body; a kinematic body with a
// static or kinematic collider when either is a trigger (tested here: Box2D makes no contacts
// without a dynamic body). Two static colliders never report.
//
// The newest world alive is the current one (Physics::world()); components register with it
// when they are enabled, and a new world adopts those already enabled.
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr float kLongRay = 1000.f;

  // The caller adds it to an engine (engine.addSystem).
  PhysicsWorld();
  // Adds itself to the engine and removes itself when destroyed.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's physics, owned by the platform: bodies and colliders join it when
  // enabled, from prefabs and scene files that cannot name it. Null without one.
  static PhysicsWorld* current();

  void setGravity(Vec2 g);

  // Queries see colliders and transforms as they are now, without waiting for a step.
  // The first collider along the ray (triggers included). Colliders containing the origin are
  // not hit. A zero direction is an error and hits nothing.
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float maxDistance = kLongRay);
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, const ColliderFilter& accept,
                                    float maxDistance = kLongRay);
  // Only colliders whose category is in `meets` (and that `accept` takes, if given) stop the ray.
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, CategoryMask meets,
                                    const ColliderFilter& accept = {}, float maxDistance = kLongRay);
  // The first-created collider containing the point, or null.
  Collider* overlapPoint(Vec2 point, const ColliderFilter& accept = {});

  // An ignoring pair makes no contact and reports nothing; the pair exits at the next step if
  // it was touching. Kept while both colliders exist, across disabling.
  void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);

  // Counts, for tests and benchmarks.
  size_t bodyCount() const;
  size_t touchingPairCount() const;
  // How many times a collider's fixtures were made (a collider moving inside its body keeps its).
  size_t fixtureBuildCount() const;

  void afterPhysicsStep(float step) override;
  void sceneWillUnload() override;
  void sceneLoaded() override;

 private:
  friend class Collider;
  friend class Rigidbody2D;
  struct Impl;
  void addCollider(Collider& c);
  void removeCollider(Collider& c, bool report);
  void forget(const Collider& c);  // a collider is gone for good: drop its ignored pairs
  void addRigidbody(Rigidbody2D& rb);
  void removeRigidbody(Rigidbody2D& rb);
  bool colliderContains(const Collider& c, Vec2 p);
  // Body state of a registered Rigidbody2D; false when it has no body.
  bool bodyVelocity(const Rigidbody2D& rb, Vec2& v, float& degPerSec) const;
  void setBodyVelocity(const Rigidbody2D& rb, Vec2 v, float degPerSec);
  bool bodyPose(const Rigidbody2D& rb, Vec2& p, float& degrees) const;

  std::unique_ptr<Impl> impl_;
  Engine* attached_ = nullptr;
  PhysicsWorld* previous_ = nullptr;
};

}  // namespace eng
