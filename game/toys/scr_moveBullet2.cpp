#include "game/toys/scr_moveBullet2.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void scr_moveBullet2::describe(eng::TypeBuilder<scr_moveBullet2>& b) {
  b.field("bulletSpeed", &scr_moveBullet2::bulletSpeed);
}

void scr_moveBullet2::onEnable() {
  originPos = transform().position();
  hitSomething = false;
  sec = 0;
}

// Around the throwing point on both axes: a band around |x| would never hold for a toy left of
// the middle.
bool scr_moveBullet2::atOrigin() const {
  const eng::Vec3 p = transform().position();
  return std::abs(p.x - originPos.x) < kCatchReach && std::abs(p.y - originPos.y) < kCatchReach;
}

void scr_moveBullet2::onPhysicsStep() {
  const float dt = eng::Time::fixedStep();
  sec += dt;
  eng::Transform& tr = transform();
  const float way = hitSomething ? -1.f : 1.f;
  tr.setPosition(tr.position() + eng::Vec3(tr.right() * (way * bulletSpeed * dt)));
  if (!hitSomething || !atOrigin()) return;
  gameObject().setActive(false);
  if (eng::GameObject* gun = gameObject().engine().findWithTag("gun")) gun->sendMessage("Caught");
}
