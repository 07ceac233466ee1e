#pragma once
#include "engine/core/Component.h"
#include "game/progress/ProgressUi.h"

class scr_ui_lineRender;

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A motivation bar of the level map: one per week-first level button, showing the motivation
// that launching it would give, and one on the launch panel (`DashboardOne`) following the
// chosen level.
class scr_ui_motivationBarManager final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_motivationBarManager>& b);

  bool DashboardOne = false;
  int levelNumber = 0;       // 1-based level of its button
  bool meterupdate = false;  // a button's bar is drawn once per enabling
  // The object holding the launch line (scr_ui_lineRender); found in the scene when not set.
  eng::GameObject* lineRender = nullptr;
  progress_ui::Segments segments{};

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  scr_ui_lineRender* line();
  scr_ui_lineRender* line_ = nullptr;
};
