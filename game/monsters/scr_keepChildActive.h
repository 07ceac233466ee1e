#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Brings back up to three parts that an earlier life of a pooled object switched off.
class scr_keepChildActive final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_keepChildActive>& b);
  eng::GameObject* one = nullptr;
  eng::GameObject* two = nullptr;
  eng::GameObject* three = nullptr;
  void onEnable() override;
};
