#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The slot-unlock hint: shown once ever, then hidden at creation.
class scr_UI_slotUnlockTutor final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_UI_slotUnlockTutor>&) {}
  void onCreate() override;
};
