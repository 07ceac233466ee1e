#pragma once
#include "game/waves/TableNight.h"

// Wednesday of week 6, level 37: a roaming floater spawner and bags, blocks in pairs run odd first.
class lss3f_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss3f_enemySetup>& b);
  lss3f_enemySetup();
};
