#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The player's z-coins in a text (tag "coinCountText"); shown again on `coinCountUpdated`.
class scr_coinDisplay final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_coinDisplay>& b);

  void coinCountUpdated();
  void onEnable() override;
};
