#pragma once
#include "game/waves/TableNight.h"

// Monday of week 5, level 28: two planes, one after a long pause.
class lss1e_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss1e_enemySetup>& b);
  lss1e_enemySetup();
};
