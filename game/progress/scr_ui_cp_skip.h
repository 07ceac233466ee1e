#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Keeps the checkpoint screen only on the night that follows a won week's last night; anywhere
// else it hides the screen and drops the pending checkpoint for good.
class scr_ui_cp_skip final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_cp_skip>& b);

  eng::GameObject* everythingElse = nullptr;  // root of the checkpoint screen

  void onStart() override;
};
