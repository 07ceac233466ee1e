#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// A toy tile's picture: pulses while its toy is the selected one, and bounces once when the toy
// is bought.
class scr_toySelect_animations final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_toySelect_animations>& b);

  bool selected = false;
  bool unlocked = false;
  float t1 = 0, t2 = 0;
  int toyNumberSelected = -1;

  void IamSelected(int toy);
  void IamUnlocked();

  void onCreate() override;
  void onFrame() override;

 private:
  eng::Vec3 base_{1, 1, 1};
  void setScale(float k);
};
