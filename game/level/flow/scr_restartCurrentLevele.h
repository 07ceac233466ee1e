#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

class scr_loadScene;
class scr_pause;

// The pause menu's buttons: restart, home and resume. Each brings the volume back first (the
// pause muted it), then plays the button sound and hands over to the "Canvas" components.
class scr_restartCurrentLevele final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_restartCurrentLevele>& b);

  scr_loadScene* loadScene = nullptr;  // on the object named "Canvas" when not set
  scr_pause* pause = nullptr;          // likewise

  void Restart();
  void LoadHome();
  void Toggle();

  void onCreate() override;
};
