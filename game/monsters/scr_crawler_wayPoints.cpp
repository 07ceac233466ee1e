/*
 * Holds the turn data that scr_bombPusher_move copies when it enters the waypoint's trigger.
 */
#include "game/monsters/scr_crawler_wayPoints.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_crawler_wayPoints::describe(eng::TypeBuilder<scr_crawler_wayPoints>& b) {
  b.field("angleToTurn", &scr_crawler_wayPoints::angleToTurn)
      .field("rightDirection", &scr_crawler_wayPoints::rightDirection)
      .field("turner", &scr_crawler_wayPoints::turner)
      .field("onGround", &scr_crawler_wayPoints::onGround);
}

void scr_crawler_wayPoints::onCreate() { landingPosition = transform().position(); }
// Refreshed every frame, so a waypoint that moves hands out its current place.
void scr_crawler_wayPoints::onFrame() { landingPosition = transform().position(); }
