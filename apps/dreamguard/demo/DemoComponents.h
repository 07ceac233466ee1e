#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace eng {
class LineRenderer;
class TextRenderer;
class SpriteRenderer;
}  // namespace eng

namespace dreamguard::demo {

// Casts a ray from this object towards the pointer and draws it up to the first collider hit,
// naming what it hit.
struct PointerRay : eng::Component {
  eng::LineRenderer* line = nullptr;
  eng::TextRenderer* label = nullptr;
  void onFrame() override;
  static void describe(eng::TypeBuilder<PointerRay>& b);
};

// Lights up (and counts) whatever enters its trigger.
struct TriggerFlash : eng::Component {
  eng::SpriteRenderer* lamp = nullptr;
  eng::TextRenderer* label = nullptr;
  eng::Color litColor{1.f, 0.85f, 0.4f, 1.f};
  int entered = 0;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
  static void describe(eng::TypeBuilder<TriggerFlash>& b);

 private:
  eng::Color idle_{};
  bool haveIdle_ = false;
};

// Drops a body from a height again each time its operation is called (the demo's button).
struct Dropper : eng::Component {
  eng::GameObject* body = nullptr;
  eng::Vec2 from{0, 3};
  void Drop();
  static void describe(eng::TypeBuilder<Dropper>& b);
};

// Bursts the object's particles when a key frame calls Sparkle.
struct Sparkler : eng::Component {
  int sparkles = 0;
  void Sparkle();
  static void describe(eng::TypeBuilder<Sparkler>& b);
};

void registerDemoTypes();

}  // namespace dreamguard::demo
