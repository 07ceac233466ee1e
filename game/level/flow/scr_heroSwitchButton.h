#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_gameData;

// The in-level toy-change button: shows the selected toy's picture on its child "circleImage"
// and, when pressed, goes home with the toy panel to open.
class scr_heroSwitchButton final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_heroSwitchButton>& b);

  std::vector<std::shared_ptr<const eng::Sprite>> hero;  // one picture per toy
  eng::GameObject* cover = nullptr;                      // the object named "Full Cover" when not set
  scr_gameData* gameData = nullptr;

  void OnHeroChangeButtonPress();

  void onCreate() override;
  void onEnable() override;

 private:
  eng::GameObject* clickFeedback_ = nullptr;
  eng::GameObject* circleImage_ = nullptr;
  bool leaving_ = false;
};
