#pragma once
// The boss prefab between five markers, with its health display and its recess low under the
// room. The level and the pools the boss needs are made first.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Prefab.h"
#include "game/monsters/scr_BigBoss_main.h"
#include "game/monsters/scr_bigBossHealthDisplay.h"
#include "game/monsters/scr_bigMonster_move.h"

struct BossRig {
  scr_bigMonster_move* move = nullptr;
  scr_BigBoss_main* boss = nullptr;
};

inline BossRig placeBoss(eng::Engine& engine) {
  eng::GameObject& display = eng::instantiatePrefab(engine, "boss/bossHealth");
  eng::GameObject& recess = engine.createObject("recess");
  recess.transform().setPosition({0, -10, 0});
  std::vector<eng::GameObject*> markers;
  for (int i = 0; i < 5; ++i) {
    markers.push_back(&engine.createObject("marker"));
    markers.back()->transform().setPosition({-4.f + 2.f * static_cast<float>(i), 1, 0});
  }
  eng::GameObject& root = eng::instantiatePrefab(engine, "boss/bigBoss");
  BossRig rig;
  rig.move = root.getComponent<scr_bigMonster_move>();
  rig.move->marker = markers;
  rig.move->recess = &recess;
  rig.boss = root.getComponentInChildren<scr_BigBoss_main>(true);
  rig.boss->bossHealthObj = &display;
  rig.boss->scrBossHealth = display.getComponent<scr_bigBossHealthDisplay>();
  return rig;
}
