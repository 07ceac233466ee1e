#pragma once
#include "game/waves/TableNight.h"

// Monday of week 6, level 35: six bags of kid ghosts, one at a time.
class lss1f_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss1f_enemySetup>& b);
  lss1f_enemySetup();
};
