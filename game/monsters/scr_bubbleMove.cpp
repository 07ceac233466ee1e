#include "game/monsters/scr_bubbleMove.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"

void scr_bubbleMove::describe(eng::TypeBuilder<scr_bubbleMove>& b) {
  b.field("sleepingBaby", &scr_bubbleMove::sleepingBaby)
      .field("speedval", &scr_bubbleMove::speedval)
      .field("orientor", &scr_bubbleMove::orientor)
      .field("children", &scr_bubbleMove::children);
}

void scr_bubbleMove::onCreate() {
  sleepingBaby = gameObject().engine().findWithTag(monsters::kTagSleepingBaby);
  for (eng::GameObject* c : children) seats_.push_back(c ? c->transform().localPosition() : eng::Vec3{});
}

void scr_bubbleMove::onStart() {
  sleepingBaby = gameObject().engine().findWithTag(monsters::kTagSleepingBaby);
}

void scr_bubbleMove::onEnable() {
  // Back in its seat: a member pushed about in the last life would leave the group's shape.
  for (size_t i = 0; i < children.size(); ++i) {
    if (!children[i]) continue;
    if (i < seats_.size()) children[i]->transform().setLocalPosition(seats_[i]);
    children[i]->setActive(true);
  }
}

void scr_bubbleMove::onFrame() {
  if (sleepingBaby) {
    const eng::Vec2 d = sleepingBaby->transform().position().xy() - transform().position().xy();
    if (d.lengthSquared() > 0) {
      // The step is along the mover's own axes.
      const eng::Vec2 local =
          d.normalized() * (speedval * eng::Time::delta() * scr_sceneManager::slowmoSettings);
      const float r = transform().rotation() * eng::kDegToRad;
      const eng::Vec2 world{local.x * std::cos(r) - local.y * std::sin(r),
                            local.x * std::sin(r) + local.y * std::cos(r)};
      eng::Vec3 p = transform().position();
      transform().setPosition({p.x + world.x, p.y + world.y, p.z});
    }
    // The signed travel angle faces the orientor its way on both sides of the room; the unsigned
    // angle plus 180 would do so on the right only in a mirrored group, and nothing mirrors it.
    if (orientor && transform().position().x != 0 && d.lengthSquared() > 0)
      orientor->transform().setLocalRotation(std::atan2(d.y, d.x) * eng::kRadToDeg);
  }
}

// After every frame call, so it leaves in the frame its last child was shot, whatever the order.
void scr_bubbleMove::onLateFrame() {
  for (eng::GameObject* c : children)
    if (c && c->activeSelf()) return;
  gameObject().setActive(false);
}
