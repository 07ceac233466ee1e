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

namespace {
constexpr const char* kWaypointTag = "crawler_waypoint1";
constexpr const char* kWaypointType = "scr_crawler_wayPoints";

// Shortest-way blend of two angles in degrees.
float slerpAngle(float from, float to, float k) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d * k;
}

// Blends direction and length of two position vectors.
eng::Vec2 slerpVector(eng::Vec2 a, eng::Vec2 b, float k) {
  const float la = a.length(), lb = b.length();
  if (la < 1e-6f || lb < 1e-6f) return eng::lerp(a, b, k);
  const float angA = std::atan2(a.y, a.x) * eng::kRadToDeg;
  const float ang = slerpAngle(angA, std::atan2(b.y, b.x) * eng::kRadToDeg, k) * eng::kDegToRad;
  const float len = eng::lerpf(la, lb, k);
  return {std::cos(ang) * len, std::sin(ang) * len};
}
}  // namespace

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

void scr_bombPusher_move::drawSpeed() {
  tempSpeed = eng::Random::range(speed - 3, speed + 3);
  squezeSpeed = tempSpeed / 250;
}

void scr_bombPusher_move::onCreate() {
  rb = gameObject().getComponent<eng::Rigidbody2D>();
  defaultScale = transform().localScale().x;
  drawSpeed();
}

void scr_bombPusher_move::onEnable() {
  t = 0;
  t2 = 0;
  turnNow = false;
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
  const float rad = transform().rotation() * eng::kDegToRad;
  eng::Vec2 dir{std::cos(rad), std::sin(rad)};
  if (pos.x > 0) dir = -dir;
  if (rb) rb->setVelocity(dir * (tempSpeed * slowmo * step));

  scaleX = eng::lerpf(compressLimit, defaultScale, std::fabs(std::sin(t * slowmo * tempSpeed * squezeSpeed)));
  if (bombPusher) scale.y = scaleX;
  else scale.x = scale.x < 0 ? -scaleX : scaleX;
  transform().setLocalScale(scale);

  if (turnNow) {
    t2 += step;
    const float k = eng::clampf(t2, 0, 1);
    transform().setRotation(slerpAngle(transform().rotation(), angleToTurn, k));
    const eng::Vec2 here = transform().position().xy();
    const eng::Vec2 landing = onGround ? eng::Vec2{here.x, landingPos.y} : eng::Vec2{landingPos.x, here.y};
    const eng::Vec2 p = slerpVector(here, landing, k);
    transform().setPosition({p.x, p.y, transform().position().z});
    if (t2 > 1) turnNow = false;
  }
}

void scr_bombPusher_move::onTriggerEnter(eng::Collider& other) {
  if (!isActiveAndEnabled() || !other.gameObject().compareTag(kWaypointTag)) return;
  // Waypoints are the crawlers' component, read through its registered fields.
  eng::Component* wp = other.gameObject().componentNamed(kWaypointType);
  if (!wp) return;
  if (const float* a = eng::fieldByName<float>(wp, "angleToTurn")) angleToTurn = *a;
  if (const bool* r = eng::fieldByName<bool>(wp, "rightDirection")) rightDirection = *r;
  if (const eng::Vec3* l = eng::fieldByName<eng::Vec3>(wp, "landingPosition")) landingPos = *l;
  if (const bool* g = eng::fieldByName<bool>(wp, "onGround")) onGround = *g;
  const bool* turner = eng::fieldByName<bool>(wp, "turner");
  turnNow = true;
  t2 = (turner && *turner) ? 0 : 2;
  if (angleToTurn == -90 && !rightDirection) {
    eng::Vec3 s = transform().localScale();
    s.y = -std::fabs(s.y);
    transform().setLocalScale(s);
  }
}
