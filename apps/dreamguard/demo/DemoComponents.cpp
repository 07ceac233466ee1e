/*
 * Small demo components driven by frames, trigger contacts and named operations. Each describe
 * function publishes its type's fields and operations by name, and registerDemoTypes adds the
 * types to the global registry. The objects they are linked to may be left unset, so they are
 * checked for null before use.
 */
#include "demo/DemoComponents.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace dreamguard::demo {

void PointerRay::describe(eng::TypeBuilder<PointerRay>& b) {
  b.field("line", &PointerRay::line).field("label", &PointerRay::label);
}

void PointerRay::onFrame() {
  auto* cam = eng::Camera::main();
  if (!cam || !line) return;
  eng::Vec2 origin = transform().position().xy();
  eng::Vec2 target = cam->screenToWorld(eng::Input::mousePosition());
  eng::Vec2 dir = target - origin;
  // With the pointer on the object itself there is no direction to cast in, so the last line and
  // label stay.
  if (dir.lengthSquared() < 1e-6f) return;
  auto hit = eng::Physics::raycast(origin, dir);
  // A miss draws 20 units towards the pointer, however near or far the pointer is.
  eng::Vec2 end = hit ? hit->point : origin + dir.normalized() * 20.f;
  line->points = {origin, end};
  if (label) label->text = hit ? "ray hits: " + hit->gameObject->name() : "ray hits: nothing";
}

void TriggerFlash::describe(eng::TypeBuilder<TriggerFlash>& b) {
  b.field("lamp", &TriggerFlash::lamp)
      .field("label", &TriggerFlash::label)
      .field("litColor", &TriggerFlash::litColor);
}

void TriggerFlash::onTriggerEnter(eng::Collider& other) {
  ++entered;
  if (lamp) {
    // The resting colour is stored on the first entry only. Stored on each one, a second body
    // arriving while the lamp is lit would save litColor as the resting colour.
    if (!haveIdle_) idle_ = lamp->color, haveIdle_ = true;
    lamp->color = litColor;
  }
  if (label) label->text = other.gameObject().name() + " landed (" + std::to_string(entered) + ")";
}

void TriggerFlash::onTriggerExit(eng::Collider&) {
  if (lamp && haveIdle_) lamp->color = idle_;
}

void Dropper::describe(eng::TypeBuilder<Dropper>& b) {
  b.field("body", &Dropper::body).field("from", &Dropper::from).op("Drop", &Dropper::Drop);
}

void Dropper::Drop() {
  if (!body) return;
  body->transform().setPosition({from.x, from.y, 0});
  // Without this the body would begin its new fall with the speed gathered in the last one.
  if (auto* rb = body->getComponent<eng::Rigidbody2D>()) rb->setVelocity({0, 0});
}

void Sparkler::describe(eng::TypeBuilder<Sparkler>& b) {
  b.field("sparkles", &Sparkler::sparkles).op("Sparkle", &Sparkler::Sparkle);
}

void Sparkler::Sparkle() {
  // Counts the call even when the object has no ParticleBurst to play.
  ++sparkles;
  if (auto* p = gameObject().getComponent<eng::ParticleBurst>()) p->play();
}

void registerDemoTypes() {
  auto& t = eng::ComponentTypes::global();
  t.add<PointerRay>("demo.PointerRay");
  t.add<TriggerFlash>("demo.TriggerFlash");
  t.add<Dropper>("demo.Dropper");
  t.add<Sparkler>("demo.Sparkler");
}

}  // namespace dreamguard::demo
