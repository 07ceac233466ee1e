#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The mark that shows where the finger touched; the end of its animation hides it again.
class scr_touchIndicator final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_touchIndicator>& b);
  void DisableNow();
};
