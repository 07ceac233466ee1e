#pragma once
#include "game/waves/TableNight.h"

// Monday of week 4, level 21: spiders only, one to three spawners at a time.
class lss1d_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss1d_enemySetup>& b);
  lss1d_enemySetup();
};
