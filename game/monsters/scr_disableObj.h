#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Floating debris: tilts at random, drifts sideways and up, and is gone after two seconds.
class scr_disableObj final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_disableObj>& b);

  float t = 0;
  float factor = 1;
  bool dontFloat = false;

  // For animation key frames.
  void disableNow();

  void onStart() override;
  void onEnable() override;
  void onFrame() override;
};
