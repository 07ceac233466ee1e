#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// "Day N" for the night to play next.
class scr_showCurrentLevel final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_showCurrentLevel>& b);
  void onStart() override;
  void onEnable() override;
};
