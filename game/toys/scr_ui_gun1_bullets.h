#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// One toy's clip display in the level's interface: a row of bullet icons, one per shot left.
// The displays of the toys not in play switch themselves off.
class scr_ui_gun1_bullets final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_gun1_bullets>& b);

  static constexpr int kMaxIcons = 24;

  std::vector<eng::GameObject*> bulletBox;  // up to 24 icons
  int GunLevel = 0;                         // the toy this display belongs to
  bool overrideNow = false;
  int heroNumber = 0;  // used instead of the stored selection when overrideNow
  float t = 0;
  bool init = false;

  void onFrame() override;

 private:
  void showIcons(int count);
};
