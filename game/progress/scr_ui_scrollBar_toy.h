#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Opens the toys page scrolled to the selected toy.
class scr_ui_scrollBar_toy final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_scrollBar_toy>& b);
  void onStart() override;
};
