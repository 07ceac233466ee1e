#pragma once
#include "engine/core/Component.h"

namespace eng {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace eng

// A bulb in the room that starts to flicker ("Ghosts") a moment after the scene starts, each
// bulb after its own random delay, and calms down once the night is over.
class scr_bulb final : public eng::Component {
 public:
  static constexpr float kMinDelay = 0.1f;
  static constexpr float kMaxDelay = 2.5f;
  static void describe(eng::TypeBuilder<scr_bulb>& b);

  eng::Animator* anim = nullptr;  // its own animator when left empty
  float delay = 0;
  float t = 0;

  void onStart() override;
  void onFrame() override;
};
