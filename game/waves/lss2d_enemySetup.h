#pragma once
#include "game/waves/TableNight.h"

// Tuesday of week 4, level 22: five spider spawners, in the order W0 ... W5, W14, W6 ... W12.
class lss2d_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss2d_enemySetup>& b);
  lss2d_enemySetup();
};
