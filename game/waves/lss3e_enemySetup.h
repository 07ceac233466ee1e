#pragma once
#include "game/waves/TableNight.h"

// Wednesday of week 5, level 30: three planes, then six crawler waves.
class lss3e_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss3e_enemySetup>& b);
  lss3e_enemySetup();
};
