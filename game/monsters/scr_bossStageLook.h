#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_BigBoss_main;

// Shows on the boss what it has lost: mark i is on once stage i + 1 is gone.
class scr_bossStageLook final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bossStageLook>& b);

  scr_BigBoss_main* boss = nullptr;
  std::vector<eng::GameObject*> marks;

  void onFrame() override;
};
