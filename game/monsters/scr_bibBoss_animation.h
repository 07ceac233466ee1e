#pragma once
#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// The boss's bobbing and the operations its end animation calls at its key frames: the slow
// motion, the face vanishing, and the end of the night.
class scr_bibBoss_animation final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bibBoss_animation>& b);

  float t = 0, t2 = 0;
  float range = 0.15f;
  eng::GameObject* bb_face = nullptr;
  bool startSlowmo = false;
  bool allover = false;

  void StartSlowMo();
  void VanishNow();
  void BigBossOver();

  void onFrame() override;
};
