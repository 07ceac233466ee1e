#pragma once
#include <string>
#include <vector>

#include "game/waves/WaveScript.h"

// The shape of the first week's nights: one counted kind (`enemiesSpawned` against
// `totalEnemies`) fed by general spawners named `spawner1` … `spawner7` and `spawner_sp1` …
// `spawner_sp6`, the timer `pauseTime`, and every spawner switched off once the night is spent.
class OneKindNight : public WaveScript {
 public:
  int totalEnemies = 0;
  int enemiesSpawned = 0;
  float pauseTime = 0;

  eng::GameObject* spawner1 = nullptr;
  eng::GameObject* spawner2 = nullptr;
  eng::GameObject* spawner3 = nullptr;
  eng::GameObject* spawner4 = nullptr;
  eng::GameObject* spawner5 = nullptr;
  eng::GameObject* spawner6 = nullptr;
  eng::GameObject* spawner7 = nullptr;
  eng::GameObject* spawner_sp1 = nullptr;
  eng::GameObject* spawner_sp2 = nullptr;
  eng::GameObject* spawner_sp3 = nullptr;
  eng::GameObject* spawner_sp4 = nullptr;
  eng::GameObject* spawner_sp5 = nullptr;
  eng::GameObject* spawner_sp6 = nullptr;

 protected:
  // `spawners`: the spawner fields this night uses, all counted as enemies.
  OneKindNight(float threshold, const std::vector<std::string>& spawners);

  // Binds the common fields, the kind's fields and the named spawner fields.
  template <class T>
  static void describeNight(eng::TypeBuilder<T>& b, const std::vector<std::string>& spawners) {
    describeCommon(b);
    b.template field<int>("totalEnemies", &T::totalEnemies)
        .range(0, kMaxTotal)
        .template field<int>("enemiesSpawned", &T::enemiesSpawned)
        .template field<float>("pauseTime", &T::pauseTime);
    for (const std::string& n : spawners)
      b.template field<eng::GameObject*>(fieldName(n), static_cast<eng::GameObject * T::*>(member(n)));
  }

  // The drop rule of Friday and Saturday, while more than 5 are out: a chance while the screen
  // is busy, and another at exactly 11.
  void busyScreenDrops() {
    if (enemiesSpawned <= 5) return;
    chanceDrop(true, 2, 2);
    chanceDrop(enemiesSpawned == 11, 2, -1);
  }

  int enemies = 0;  // the kind's index

 private:
  static eng::GameObject* OneKindNight::*member(const std::string& name);
  static const char* fieldName(const std::string& name);
};
