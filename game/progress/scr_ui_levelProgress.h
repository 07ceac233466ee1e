#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A result panel's view of the week: a mark for every night of the week already won, a
// sentence on how the child slept, the night's z-coins and the player's total.
class scr_ui_levelProgress final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_levelProgress>& b);

  std::vector<eng::GameObject*> greenbar;  // 7 day marks
  std::vector<eng::GameObject*> redBar;    // 7 day marks
  eng::GameObject* line1 = nullptr;
  eng::GameObject* line2 = nullptr;
  eng::GameObject* line3 = nullptr;
  eng::GameObject* coins = nullptr;
  eng::GameObject* totalCoins = nullptr;
  int weekNumber = 1;  // 1 … 8

  static int WeekOf(int levelNumber);
  void Refresh();

  void onCreate() override;
  void onEnable() override;
};
