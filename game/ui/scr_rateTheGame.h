#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

// The rate-the-game box of a won night: open the store page, or close the box.
class scr_rateTheGame final : public eng::Component {
 public:
  // Opens the store page, remembers the answer so the box is never offered again, hides it.
  void CallAndroidRateGame();
  // Opens the store page only.
  void CallRateTheGame();
  void CloseThisBox();
  static void describe(eng::TypeBuilder<scr_rateTheGame>& b);
};
