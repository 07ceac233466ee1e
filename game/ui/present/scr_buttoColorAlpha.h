#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// One of six choice buttons: pressing it dims its five siblings `button1` … `button5` to half
// alpha (in the first one's colour) and shows itself at full alpha.
class scr_buttoColorAlpha final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_buttoColorAlpha>& b);
  void OnCall();
};
