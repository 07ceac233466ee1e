#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T> class TypeBuilder;
}

// A spider's thread: any shot cuts it. It reaches from the spider up to what it hangs from: the
// swing parent, or the ceiling line `anchorHeight` for a plain hanging spider.
class scr_ghost_spider_thread final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_spider_thread>& b);

  float anchorHeight = 5.2f;  // world y of the ceiling it hangs from
  float baseLength = 1;       // the thread's length at local scale 1

  void HitByRay(float hitVal);
  void onLateFrame() override;
};
