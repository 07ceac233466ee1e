#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Carries a group of monsters (its children) to the child, turning its orientor to face the way
// it goes; it leaves once every one of them is gone.
class scr_bubbleMove final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bubbleMove>& b);

  eng::GameObject* sleepingBaby = nullptr;
  float speedval = 0;
  eng::GameObject* orientor = nullptr;
  std::vector<eng::GameObject*> children;

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  std::vector<eng::Vec3> seats_;  // each child's place in the group, as made
};
