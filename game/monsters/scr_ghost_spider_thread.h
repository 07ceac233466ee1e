#pragma once
#include "engine/core/Component.h"

namespace eng {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace eng

// A spider's thread: any shot cuts it. Its picture reaches from the spider up to what it hangs
// from: the swing parent, or the ceiling line `anchorHeight` for a plain hanging spider. Only the
// picture stretches; the collider keeps its length, so no physics shape is rebuilt every frame.
class scr_ghost_spider_thread final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_spider_thread>& b);

  float anchorHeight = 5.2f;       // world y of the ceiling it hangs from
  float baseLength = 1;            // the picture's length at local scale 1
  eng::Transform* line = nullptr;  // the picture that stretches

  void HitByRay(float hitVal);
  void onLateFrame() override;
};
