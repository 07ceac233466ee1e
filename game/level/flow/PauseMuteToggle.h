#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The pause menu's sound switch: turns all sound off or back on through the stored preferences
// (the volumes themselves are kept), and shows the state it is in with one of two labels.
class PauseMuteToggle final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<PauseMuteToggle>& b);

  eng::GameObject* soundOnLabel = nullptr;
  eng::GameObject* soundOffLabel = nullptr;

  void onEnable() override;
  void Toggle();

 private:
  void refresh();
};
