#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// Keeps a part drawn just above (or below) its parent, whose drawing order changes per spawn.
class scr_layerOrderAdjuster final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_layerOrderAdjuster>& b);

  int adjustValue = 1;
  eng::GameObject* parentObj = nullptr;
  eng::SpriteRenderer* sr = nullptr;      // the parent's
  eng::SpriteRenderer* srThis = nullptr;  // its own

  void onStart() override;
  void onFrame() override;
};
