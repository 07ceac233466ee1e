#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Called from a toy's reload animation: sends one part behind everything and hides another.
class scr_reloadingObj final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_reloadingObj>& b);

  eng::GameObject* obj1 = nullptr;  // drawn behind everything
  eng::GameObject* obj2 = nullptr;  // hidden

  void HidObj();
};
