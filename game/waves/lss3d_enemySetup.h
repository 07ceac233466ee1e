#pragma once
#include "game/waves/TableNight.h"

// Wednesday of week 4, level 23: eight spider spawners, with a wave 99 between W3 and W4.
class lss3d_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss3d_enemySetup>& b);
  lss3d_enemySetup();
};
