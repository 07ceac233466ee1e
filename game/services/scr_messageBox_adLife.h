#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The notice that the night was given back by a watched video: shown once, on the first level
// scene after the grant, until the night is started (it sits over the room, not the controls).
class scr_messageBox_adLife final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_messageBox_adLife>& b);

  void onStart() override;
  void onFrame() override;
};
