#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A turning point on a crawler's way (tag "crawler_waypoint"): the heading it gives, whether the
// crawler turns gradually, and the line it snaps to (the floor's height, or a wall's x).
class scr_crawler_wayPoints final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_crawler_wayPoints>& b);

  float angleToTurn = 0;
  bool rightDirection = true;
  bool turner = false;
  eng::Vec3 landingPosition;
  bool onGround = false;

  void onCreate() override;
  void onFrame() override;
};
