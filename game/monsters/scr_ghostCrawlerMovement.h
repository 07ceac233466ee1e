#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Rigidbody2D;
class Transform;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_levelStats;

// Crawls straight ahead (its rotation's right), squashing and stretching as it goes, and turns
// at waypoints: gradually for a turner, at once otherwise, snapping onto the waypoint's line.
// With bombPusher it serves a pushing monster: it squashes vertically and faces by its side.
// What squashes is `squashed`, the picture with its bubbles (the object itself when not set), so
// the collider keeps its shape and physics rebuilds nothing each step.
class scr_ghostCrawlerMovement final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghostCrawlerMovement>& b);

  bool bombPusher = false;
  float speed = 10;
  float compressLimit = 0.8f;
  float squezeSpeed = 0;
  float angleToTurn = 0;
  float t = 0;
  float t2 = 0;
  float defaultScale = 1;
  float scaleX = 1;
  bool turnNow = false;
  bool rightDirection = true;
  bool onGround = false;
  eng::Rigidbody2D* rb = nullptr;
  float tempSpeed = 10;
  eng::Vec3 landingPos;
  eng::SpriteRenderer* sr = nullptr;
  scr_levelStats* levelStats = nullptr;
  eng::Transform* squashed = nullptr;

  void onCreate() override;
  void onEnable() override;
  void onPhysicsStep() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void drawSpeed();
};
