#include "game/monsters/scr_explosiveImpact.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/ShotReach.h"

namespace {
constexpr const char* kFlightType = "scr_moveBullet";
}

void scr_explosiveImpact::describe(eng::TypeBuilder<scr_explosiveImpact>& b) {
  b.field("explosionTime", &scr_explosiveImpact::explosionTime)
      .field("ring1", &scr_explosiveImpact::ring1)
      .field("bombTimer", &scr_explosiveImpact::bombTimer)
      .field("bombTimerStart", &scr_explosiveImpact::bombTimerStart)
      .field("attachNow", &scr_explosiveImpact::attachNow);
}

void scr_explosiveImpact::onCreate() {
  scripMoveBullet = gameObject().componentNamed(kFlightType);
  originalScale = transform().localScale();
}

void scr_explosiveImpact::onEnable() {
  // Shown again with the monster it rides, in the same life: it keeps riding, its fuse where it was.
  if (ridden_ && transform().parent()) return;
  bombTimer = 0;
  if (ring1) ring1->setActive(false);
  bombTimerStart = false;
  // Under a monster the pool has sent out again: the bomb went with that monster's last life and
  // must not come back flying from the new one. (It is let go in its first frame, not in the
  // middle of its monster's activation.)
  if (leftBehind()) {
    stopFlying();
    return;
  }
  transform().setLocalScale(originalScale);
  if (scripMoveBullet) scripMoveBullet->setEnabled(true);
  attachNow = true;
}

void scr_explosiveImpact::stopFlying() {
  if (!scripMoveBullet) return;
  // Its routines (the end of its life in flight) stop with it: a stuck bomb waits for its fuse.
  scripMoveBullet->stopAllRoutines();
  scripMoveBullet->setEnabled(false);
  if (auto* rb = gameObject().getComponent<eng::Rigidbody2D>()) rb->setVelocity({0, 0});
}

void scr_explosiveImpact::onFrame() {
  if (leftBehind()) {
    gameObject().setActive(false);
    transform().setParent(nullptr);
    return;
  }
  if (!bombTimerStart) return;
  bombTimer += eng::Time::delta();
  if (bombTimer <= explosionTime) return;
  bombTimerStart = false;
  attachNow = false;
  if (transform().parent()) transform().setParent(nullptr);
  if (ring1) ring1->setActive(true);
}

void scr_explosiveImpact::onTriggerEnter(eng::Collider& other) {
  // Contacts of its own ring reach it too, once the ring is out.
  if (!isActiveAndEnabled() || leftBehind() || (ring1 && ring1->activeSelf())) return;
  eng::GameObject& o = other.gameObject();
  if (o.compareTag(monsters::kTagRoom)) {
    bombTimerStart = true;
    stopFlying();
    attachNow = false;
  } else if (monsters::answersShot(o) && attachNow) {
    transform().setParent(&o.transform());
    ridden_ = &o;
    bombTimerStart = true;
    stopFlying();
  }
}
