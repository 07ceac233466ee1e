/*
 * Stretches the thread's picture each late frame to span the gap between the spider and its
 * anchor, and drops the spider by switching its own object off when hit.
 */
#include "game/monsters/scr_ghost_spider_thread.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

void scr_ghost_spider_thread::describe(eng::TypeBuilder<scr_ghost_spider_thread>& b) {
  b.field("anchorHeight", &scr_ghost_spider_thread::anchorHeight)
      .field("baseLength", &scr_ghost_spider_thread::baseLength)
      .field("line", &scr_ghost_spider_thread::line)
      .op("HitByRay", &scr_ghost_spider_thread::HitByRay);
}

void scr_ghost_spider_thread::HitByRay(float) { gameObject().setActive(false); }

void scr_ghost_spider_thread::onLateFrame() {
  eng::Transform* spider = transform().parent();
  if (!spider || !line || baseLength <= 0) return;
  const eng::Vec3 from = line->position();
  eng::Transform* swing = spider->parent();
  // Without a swing the anchor shares the line's x, so the distance is purely vertical.
  const eng::Vec2 anchor = swing ? swing->position().xy() : eng::Vec2{from.x, anchorHeight};
  const float reach = std::max(0.f, eng::Vec2::distance(anchor, from.xy()));
  const float above = line->parent() ? std::abs(line->parent()->lossyScale().y) : 1.f;
  if (above <= 0) return;
  eng::Vec3 s = line->localScale();
  // Dividing by the parent's scale cancels it: a reach of 4 with `baseLength` 1 under a parent
  // scaled by 2 needs a local scale of 2.
  s.y = reach / (baseLength * above);
  line->setLocalScale(s);
}
