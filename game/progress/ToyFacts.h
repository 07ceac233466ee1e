#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// Beside the selected toy's picture on the toys page: its name, what its gun does, and bars for
// its damage, fire rate and clip from the toys' statistics table, each as a share of the best of
// the twelve toys. Follows the selection as it changes.
class ToyFacts final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<ToyFacts>& b);

  std::vector<std::string> nameKeys;  // one text key per toy
  std::vector<std::string> gunKeys;   // one text key per toy: what its gun does
  eng::GameObject* nameLabel = nullptr;
  eng::GameObject* gunLabel = nullptr;
  eng::GameObject* damageBar = nullptr;  // their width scales with the share
  eng::GameObject* rateBar = nullptr;
  eng::GameObject* clipBar = nullptr;

  // The share of the best toy's value, 0..1, for toy `toy`'s damage, shots per second and clip.
  static float damageShare(int toy);
  static float rateShare(int toy);
  static float clipShare(int toy);

  void onEnable() override;
  void onFrame() override;

 private:
  void show(int toy);
  int shown_ = -1;
};
