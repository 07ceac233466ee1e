#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The stars of the won panel: hidden at first, lit by the level controller when it shows the panel.
class scr_starMgmt final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_starMgmt>& b);

  eng::GameObject* star1 = nullptr;
  eng::GameObject* star2 = nullptr;
  eng::GameObject* star3 = nullptr;

  // 1 or more lights star1, 2 or more star2, exactly 3 star3; the others are hidden.
  void GiveStar(int count);
  void onStart() override;

 private:
  bool given_ = false;
};
