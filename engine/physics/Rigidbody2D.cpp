/*
 * Keeps a body's settings and motion values and passes them to the physics world while world_ is
 * set. The getters start from the stored values and let the world replace them with live ones; the
 * velocity setters store a value and also send it on, so both work before the body is registered.
 * Forces, torques and impulses only add up here until the physics step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->removeRigidbody(*this);
}

Rigidbody2D::BodyType Rigidbody2D::type() const {
  if (isKinematic) return BodyType::Kinematic;
  if (bodyType == "dynamic") return BodyType::Dynamic;  // read every step: the usual spellings first
  if (bodyType == "kinematic") return BodyType::Kinematic;
  if (bodyType == "static") return BodyType::Static;
  std::string t = bodyType;
  std::transform(t.begin(), t.end(), t.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "dynamic") return BodyType::Dynamic;
  if (t == "kinematic") return BodyType::Kinematic;
  if (t == "static") return BodyType::Static;
  // Remembering the last bad text logs it once instead of at every step; a different bad text is
  // logged again.
  if (reportedBadType_ != bodyType) {
    reportedBadType_ = bodyType;
    Log::error("Rigidbody2D on \"" + gameObject().path() + "\": bodyType \"" + bodyType +
               "\" is not one of dynamic, kinematic, static; using dynamic");
  }
  return BodyType::Dynamic;
}

void Rigidbody2D::setType(BodyType t) {
  // type() looks at isKinematic first, so it has to be cleared for the other types, or a body set
  // to dynamic would still read as kinematic.
  isKinematic = t == BodyType::Kinematic;
  bodyType = t == BodyType::Dynamic ? "dynamic" : t == BodyType::Kinematic ? "kinematic" : "static";
}

Vec2 Rigidbody2D::velocity() const {
  Vec2 v = velocity_;
  float w = angularVelocity_;
  if (world_) world_->bodyVelocity(*this, v, w);
  return v;
}

float Rigidbody2D::angularVelocity() const {
  Vec2 v = velocity_;
  float w = angularVelocity_;
  if (world_) world_->bodyVelocity(*this, v, w);
  return w;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  velocity_ = v;
  // The world takes both velocities together. Reading the live spin first keeps an old stored
  // value from undoing what the simulation has done to it since.
  angularVelocity_ = angularVelocity();
  if (world_) world_->setBodyVelocity(*this, velocity_, angularVelocity_);
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  // As in setVelocity, the live value of the other half is fetched before the pair is sent.
  velocity_ = velocity();
  angularVelocity_ = degreesPerSecond;
  if (world_) world_->setBodyVelocity(*this, velocity_, angularVelocity_);
}

Vec2 Rigidbody2D::position() const {
  Vec2 p = transform().position().xy();
  float r = 0;
  if (world_) world_->bodyPose(*this, p, r);
  return p;
}

void Rigidbody2D::addForce(Vec2 f) { force_ += f; }
void Rigidbody2D::addTorque(float t) { torque_ += t; }
void Rigidbody2D::addImpulse(Vec2 j) { impulse_ += j; }

void Rigidbody2D::onEnable() {
  if (auto* w = PhysicsWorld::current()) w->addRigidbody(*this);
}

void Rigidbody2D::onDisable() {
  if (world_) world_->removeRigidbody(*this);
}

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& b) {
  b.field("bodyType", &Rigidbody2D::bodyType)
      .field("isKinematic", &Rigidbody2D::isKinematic)
      .field("gravityScale", &Rigidbody2D::gravityScale)
      .field("mass", &Rigidbody2D::mass)
      .field("fixedRotation", &Rigidbody2D::fixedRotation)
      .field("linearDamping", &Rigidbody2D::linearDamping)
      .field("angularDamping", &Rigidbody2D::angularDamping);
}

}  // namespace eng
