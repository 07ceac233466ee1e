#pragma once
#include "engine/core/Component.h"

namespace eng {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace eng

// Tells its animator when the night starts and when it ends.
class scr_smokeRemoval final : public eng::Component {
 public:
  eng::Animator* anim = nullptr;
  void onCreate() override;
  void onFrame() override;
};
