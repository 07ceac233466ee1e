#include "game/monsters/scr_ghostCrawlerMovement.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_crawler_wayPoints.h"

void scr_ghostCrawlerMovement::describe(eng::TypeBuilder<scr_ghostCrawlerMovement>& b) {
  using S = scr_ghostCrawlerMovement;
  b.field("bombPusher", &S::bombPusher)
      .field("speed", &S::speed)
      .field("compressLimit", &S::compressLimit)
      .field("squashed", &S::squashed);
}

void scr_ghostCrawlerMovement::drawSpeed() { monsters::drawCrawlSpeed(speed, tempSpeed, squezeSpeed); }

void scr_ghostCrawlerMovement::onCreate() {
  rb = gameObject().getComponent<eng::Rigidbody2D>();
  if (!squashed) squashed = &transform();
  defaultScale = squashed->localScale().x;
  if (defaultScale < 0 && bombPusher) {
    eng::Vec3 s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
  }
  sr = squashed->gameObject().getComponent<eng::SpriteRenderer>();
  if (eng::GameObject* gc = gameObject().engine().findWithTag(monsters::kTagGameController))
    levelStats = gc->getComponent<scr_levelStats>();
  drawSpeed();
}

void scr_ghostCrawlerMovement::onEnable() {
  t = 0;
  t2 = 0;
  turnNow = false;
  // The body comes back unsquashed; the squash restarts with the clock.
  eng::Vec3 body = squashed->localScale();
  (bombPusher ? body.y : body.x) = defaultScale;
  squashed->setLocalScale(body);
  eng::Vec3 s = transform().localScale();
  if (bombPusher) {
    // Faces the middle from either side, however it faced in its last life.
    s.x = transform().position().x > 0 ? -std::abs(s.x) : std::abs(s.x);
  } else if (s.y < 0) {
    // A re-used crawler starts the right way up; its spawner mirrors it when needed.
    s.y = -s.y;
  }
  transform().setLocalScale(s);
  drawSpeed();
}

void scr_ghostCrawlerMovement::onPhysicsStep() {
  const float step = eng::Time::fixedStep();
  const float slowmo = scr_sceneManager::slowmoSettings;
  t += step;
  if (rb) rb->setVelocity(monsters::rotationRight(transform().rotation()) * (tempSpeed * slowmo * step));

  scaleX = eng::lerpf(compressLimit, defaultScale, std::abs(std::sin(t * slowmo * tempSpeed * squezeSpeed)));
  eng::Vec3 s = squashed->localScale();
  if (bombPusher)
    s.y = scaleX;
  else
    s.x = scaleX;
  squashed->setLocalScale(s);

  if (turnNow) {
    t2 += step;
    monsters::stepTurn(transform(), angleToTurn, landingPos, onGround, eng::clampf(t2, 0, 1));
    if (t2 > 1) turnNow = false;
  }
}

void scr_ghostCrawlerMovement::onTriggerEnter(eng::Collider& other) {
  // Pushing monsters keep to their own waypoints.
  const char* wanted = bombPusher ? monsters::kTagPusherWaypoint : monsters::kTagCrawlerWaypoint;
  if (!isActiveAndEnabled() || other.gameObject().tag() != wanted) return;
  auto* wp = other.gameObject().getComponent<scr_crawler_wayPoints>();
  if (!wp) return;
  angleToTurn = wp->angleToTurn;
  rightDirection = wp->rightDirection;
  landingPos = wp->landingPosition;
  onGround = wp->onGround;
  turnNow = true;
  // A turner counts from 0 and takes about a second; any other waypoint starts past the end, so
  // the next physics step applies the whole turn at once.
  t2 = wp->turner ? 0 : 2;
  if (angleToTurn == -90 && !rightDirection) {
    eng::Vec3 s = transform().localScale();
    // Taking the absolute value first keeps a second such waypoint from flipping the crawler back.
    s.y = -std::abs(s.y);
    transform().setLocalScale(s);
  }
}
