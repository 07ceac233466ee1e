#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_sceneManager;

// The child's room: once the night's accounting is done it fades into the won or lost room
// and shows the picture of the child that fits the stars or the motivation left.
class scr_roomController final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_roomController>& b);

  bool backPlate = false;
  eng::GameObject* dayPlate = nullptr;
  eng::GameObject* window = nullptr;
  eng::GameObject* outerRoom = nullptr;
  eng::GameObject* bedtohide = nullptr;
  eng::GameObject* winroom = nullptr;
  eng::GameObject* loseroom = nullptr;
  eng::GameObject* dayBackground = nullptr;  // optional
  // 0-2: won with 3, 2, 1 stars; 3-5: lost with 3, 2, 1 motivation left; 6: lost with 0 or 4.
  std::vector<eng::GameObject*> girl;

  bool won = false;
  bool lost = false;
  bool notchecked = true;
  int starcount = 0;
  int moralNo = 0;
  float t1 = 0;

  // The picture for an outcome, or -1 for none.
  static int GirlForWin(int stars);
  static int GirlForLoss(int moral);

  void onStart() override;
  void onLateFrame() override;

 private:
  using Tints = std::vector<std::pair<eng::SpriteRenderer*, eng::Color>>;
  static void collect(eng::GameObject* obj, Tints& out);
  static void setAlpha(const Tints& tints, float alpha);
  void show(int girlIndex);

  scr_sceneManager* sceneManager_ = nullptr;
  Tints outerTints_, bedTints_, windowTints_, winTints_, loseTints_, dayBgTints_;
};
