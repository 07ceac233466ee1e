#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// On the aim marker (tag "cursor"): with the finger-adjusted controls it sits on the point the
// toy aims at, above the finger, while the finger aims; otherwise its picture is hidden. The
// object itself stays active so the toy's aim control, which looks it up when the toy first
// appears, always finds it.
class scr_aimCursor final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_aimCursor>& b);

  void onLateFrame() override;
};
