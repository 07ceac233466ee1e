#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Moves straight from where it was enabled to the child, following her; speed 50 takes 2 s.
class scr_ghost_linearMotion final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ghost_linearMotion>& b);

  float speed = 0;
  eng::GameObject* playerObj = nullptr;
  eng::Vec3 currentPos;  // start point
  float ratio = 0;

  void onEnable() override;
  void onFrame() override;
};
