#pragma once
#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}  // namespace eng

// A text on the won panel that counts up, from 0, the z-coins the night just earned (its points,
// which the end-of-night accounting adds to the purse), so the reward is seen and not only saved.
class NightCoinCounter final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<NightCoinCounter>& b);

  float countSeconds = 1.2f;  // how long the count runs; the end panels may run on stopped time

  int earned() const { return earned_; }
  int shown() const { return shown_; }

  void onEnable() override;
  void onFrame() override;

 private:
  void show(int n);

  int earned_ = 0;
  int shown_ = -1;
  float t_ = 0;
};
