/*
 * Moves a monster to the middle of the room in the physics step, squashing it on a sine wave.
 * onTriggerEnter copies a waypoint's settings and arms turnNow; the turn itself is carried out by
 * onPhysicsStep. onEnable clears clocks and pose for a new life, relying on the defaultScale that
 * onCreate reads from the x scale.
 */
#include "game/monsters/scr_bombPusher_move.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_crawler_wayPoints.h"

void scr_bombPusher_move::describe(eng::TypeBuilder<scr_bombPusher_move>& b) {
  b.field("bombPusher", &scr_bombPusher_move::bombPusher)
      .field("speed", &scr_bombPusher_move::speed)
      .field("compressLimit", &scr_bombPusher_move::compressLimit)
      .field("squezeSpeed", &scr_bombPusher_move::squezeSpeed)
      .field("angleToTurn", &scr_bombPusher_move::angleToTurn)
      .field("t", &scr_bombPusher_move::t)
      .field("t2", &scr_bombPusher_move::t2)
      .field("defaultScale", &scr_bombPusher_move::defaultScale)
      .field("turnNow", &scr_bombPusher_move::turnNow)
      .field("tempSpeed", &scr_bombPusher_move::tempSpeed);
}

void scr_bombPusher_move::drawSpeed() { monsters::drawCrawlSpeed(speed, tempSpeed, squezeSpeed); }

void scr_bombPusher_move::onCreate() {
  rb = gameObject().getComponent<eng::Rigidbody2D>();
  defaultScale = transform().localScale().x;
  drawSpeed();
}

void scr_bombPusher_move::onEnable() {
  t = 0;
  t2 = 0;
  turnNow = false;
  // From its first frame it faces the centre, the right way up and unsquashed, whatever its
  // last life left.
  eng::Vec3 s = transform().localScale();
  const float side = transform().position().x > 0 ? -1.f : 1.f;
  // The axis that squashes is rebuilt from defaultScale, since it may have stopped half squashed;
  // the other axis keeps its own size.
  s.x = side * std::fabs(bombPusher ? s.x : defaultScale);
  s.y = bombPusher ? defaultScale : std::fabs(s.y);
  transform().setLocalScale(s);
  drawSpeed();
}

void scr_bombPusher_move::onPhysicsStep() {
  const float step = eng::Time::fixedStep();
  const float slowmo = scr_sceneManager::slowmoSettings;
  const eng::Vec3 pos = transform().position();
  eng::Vec3 scale = transform().localScale();
  // Always faces the centre of the room.
  if ((pos.x > 0 && scale.x > 0) || (pos.x <= 0 && scale.x < 0)) {
    scale.x = -scale.x;
    transform().setLocalScale(scale);
  }

  t += step;
  // Its own right, unmirrored, turned round on the right half: it always walks to the centre.
  eng::Vec2 dir = monsters::rotationRight(transform().rotation());
  if (pos.x > 0) dir = -dir;
  // tempSpeed is not in units per second: with a step of 0.02 and slowmo at 1, a tempSpeed of 50
  // gives a velocity of 1.
  if (rb) rb->setVelocity(dir * (tempSpeed * slowmo * step));

  // With a limit of 0.9 and a default of 1 the size swings between 0.9 and 1, starting at 0.9 when
  // t is 0.
  scaleX = eng::lerpf(compressLimit, defaultScale, std::fabs(std::sin(t * slowmo * tempSpeed * squezeSpeed)));
  // The sign of the width holds the facing, so it has to survive the squash.
  if (bombPusher)
    scale.y = scaleX;
  else
    scale.x = scale.x < 0 ? -scaleX : scaleX;
  transform().setLocalScale(scale);

  if (turnNow) {
    t2 += step;
    monsters::stepTurn(transform(), angleToTurn, landingPos, onGround, eng::clampf(t2, 0, 1));
    if (t2 > 1) turnNow = false;
  }
}

void scr_bombPusher_move::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled() || !other.gameObject().compareTag(monsters::kTagPusherWaypoint)) return;
  auto* wp = other.gameObject().getComponent<scr_crawler_wayPoints>();
  if (!wp) return;
  angleToTurn = wp->angleToTurn;
  rightDirection = wp->rightDirection;
  landingPos = wp->landingPosition;
  onGround = wp->onGround;
  turnNow = true;
  // A turner starts at 0 and turns over one second; others start at 2, so the next step clamps
  // progress to 1 and ends the turn at once.
  t2 = wp->turner ? 0 : 2;
  if (angleToTurn == -90 && !rightDirection) {
    eng::Vec3 s = transform().localScale();
    s.y = -std::fabs(s.y);
    transform().setLocalScale(s);
  }
}
