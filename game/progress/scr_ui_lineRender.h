#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The level map's launch panel: the chosen day, its motivation, the line to the chosen button
// and the play control that starts that night.
class scr_ui_lineRender final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_lineRender>& b);

  eng::GameObject* connectedLine = nullptr;     // the far end of the line
  eng::GameObject* dayNumberDisplay = nullptr;  // text
  eng::GameObject* line = nullptr;              // the drawn line (a UiLine), if any
  int levelNumber = 1;                          // chosen button, 1-based
  int moralValue = 4;

  void Launch();
  void onStart() override;
  void onFrame() override;
};
