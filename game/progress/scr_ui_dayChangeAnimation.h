#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// Pops a text in (its parent grows from nothing) whenever the text changes.
class scr_ui_dayChangeAnimation final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_dayChangeAnimation>& b);

  float t = 0;
  float targetScale = 1;

  void onCreate() override;
  void onFrame() override;

 private:
  std::string lastText_;
};
