#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider2D;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_ghost_main;
class scr_levelStats;

// The dream-burst area of the pickup: when a picked burst is charged it grows by the level's
// burst power and opens its trigger for one step, removing every floater inside (no points).
class scr_pu_dreamBurst_radius final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_pu_dreamBurst_radius>& b);

  scr_levelStats* scrLevelStats = nullptr;
  eng::Ref<scr_ghost_main> scrGhostMain;  // the last monster removed, until the pool sends it out again
  eng::BoxCollider2D* bc2d = nullptr;     // this object's box when not set
  float power = 1;
  float t = 0;
  eng::Vec3 defaultScaleVal{1, 1, 1};

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;
};
