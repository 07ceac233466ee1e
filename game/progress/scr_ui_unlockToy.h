#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A toy tile's buy button.
class scr_ui_unlockToy final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_unlockToy>& b);

  int toyNumber = 0;  // copied from the tile

  // Buys the toy with z-coins; refuses (and changes nothing) when it is not for sale or the
  // player cannot pay for it.
  void UnlockNewToy();
};
