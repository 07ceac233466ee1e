#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Collider;
class Rigidbody2D;
template <class T>
class TypeBuilder;
}  // namespace eng

// Walks a pushing monster along the floor towards the centre of the room, squashing up and
// down as it goes, and turns it at "crawler_waypoint1" waypoints the way crawlers turn.
class scr_bombPusher_move final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bombPusher_move>& b);

  bool bombPusher = true;
  float speed = 1;
  float compressLimit = 0.9f;
  float squezeSpeed = 0;
  float angleToTurn = 0;
  float t = 0;   // squash clock
  float t2 = 0;  // turn progress
  float defaultScale = 1;
  float scaleX = 1;
  bool turnNow = false;
  bool rightDirection = true;
  bool onGround = true;
  eng::Rigidbody2D* rb = nullptr;
  float tempSpeed = 1;  // the main component sets it every frame
  eng::Vec3 landingPos;

  void onCreate() override;
  void onEnable() override;
  void onPhysicsStep() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void drawSpeed();
};
