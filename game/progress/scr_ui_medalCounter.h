#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The medal page's count of earned medals, opened or not: "<n>/52" in the object's text.
class scr_ui_medalCounter final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_medalCounter>& b);

  static int EarnedMedals();
  void onEnable() override;
};
