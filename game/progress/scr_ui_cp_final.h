#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Image;
template <class T>
class TypeBuilder;
}  // namespace eng

// The checkpoint's conclusion panel: a black screen that fades from col1 to col2 once its
// animation says so, and the lines that say what was gained (`showVal`).
class scr_ui_cp_final final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_ui_cp_final>& b);

  eng::GameObject* blackBG = nullptr;
  eng::GameObject* blackScreen = nullptr;
  eng::Image* img = nullptr;                        // the black screen's image
  eng::GameObject* textCheckpoint = nullptr;        // "text_checkpoint"
  eng::GameObject* textMotivationEarned = nullptr;  // "text_motivationEarned"
  eng::GameObject* textMotivationRefill = nullptr;  // "text_motivationRefill"
  eng::Color col1 = eng::Color::black();
  eng::Color col2 = eng::Color::clear();
  float t = 0;
  bool decent = false;
  // 0 nothing; 1 checkpoint; 2 motivation earned; 3 both; 4 checkpoint and full refill.
  int showVal = 0;

  // Animation events.
  void StartDecent();
  void CheckPoint_hideAll();

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
};
