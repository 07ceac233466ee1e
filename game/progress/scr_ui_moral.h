#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The motivation bar of the level's result panels: the segments left, and after a loss the
// segment just lost, animated.
class scr_ui_moral final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_moral>& b);

  std::vector<eng::GameObject*> bar;          // segments 1 … 4: red, orange, yellow, green
  eng::GameObject* Green_motivBox = nullptr;  // optional

  void onEnable() override;
};
