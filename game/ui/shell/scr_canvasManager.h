#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The title scene's two faces: the title itself and the stages view, and the way on to the map.
class scr_canvasManager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_canvasManager>& b);

  eng::GameObject* home = nullptr;
  eng::GameObject* stages = nullptr;

  void GoToHome();
  void GoToStages();
  void OpenLevelScreen();
  void onStart() override;
};
