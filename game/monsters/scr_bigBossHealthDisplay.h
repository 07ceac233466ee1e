#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace eng

// The boss's health bar and stage dots: the bar shows the current stage's share of its full
// health in segments and pops when it changes; the dots count the stages left.
class scr_bigBossHealthDisplay final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bigBossHealthDisplay>& b);

  // The full health the bar measures stage index 0..6 against.
  static float fullHealth(int stageIndex);
  // The bar sprite shown for a percentage with `segments` sprites (0 for an empty bar).
  static int spriteFor(float percentage, int segments);

  std::vector<std::shared_ptr<const eng::Sprite>> healthProg;
  std::vector<eng::GameObject*> healthDots;
  eng::GameObject* healthBarDisplay = nullptr;
  eng::SpriteRenderer* healthBars = nullptr;
  float healtvalPrev = 100;
  float t = 0;
  eng::Vec3 healthBarScale{1, 1, 1};
  eng::Vec3 healthBarScaleExpanded{2, 2, 2};
  float healthPercentage = 100;
  float healthSegment = 100.f / 17;
  float bossStageNumber = 0;
  eng::Color filled{1, 0.85f, 0.2f, 1};
  eng::Color last = eng::Color::black();

  void PassOnToHealthDisplay(float healthVal, float bossStage);

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
};
