#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace eng {
class GameObject;
}

// The rate-the-game controls: the box of a won night (open the store page, or close the box) and
// the settings screen's rate control. Without a configured store page there is nothing to rate
// at, so the control (`rateControl`, or this object itself when that is empty) hides whenever
// it would show.
class scr_rateTheGame final : public eng::Component {
 public:
  eng::GameObject* rateControl = nullptr;

  // Opens the store page, remembers the answer so the box is never offered again, hides it.
  void CallAndroidRateGame();
  // Opens the store page only.
  void CallRateTheGame();
  void CloseThisBox();
  static void describe(eng::TypeBuilder<scr_rateTheGame>& b);

  void onEnable() override;
};
