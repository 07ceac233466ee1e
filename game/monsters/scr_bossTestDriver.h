#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_BigBoss_main;

// Stands in for the last night's wave script on a scene for trying the boss: between battle
// phases it switches on the current stage's group of spawners until they have sent
// `stageCounts` monsters, and once the room is clear it starts the boss's battle phase.
class scr_bossTestDriver final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_bossTestDriver>& b);

  scr_BigBoss_main* boss = nullptr;
  std::vector<eng::GameObject*> stageSpawners;  // one group per stage, switched on as a whole
  std::vector<int> stageCounts;
  float pauseTime = 4;
  float timer = 0;
  int sent = 0;

  void onStart() override;
  void onFrame() override;

 private:
  int spawned(eng::GameObject& group) const;
  void clearCounters(eng::GameObject& group);
  void allOff();
};
