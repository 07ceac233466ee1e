#pragma once
#include "game/waves/TableNight.h"

// Monday of week 2, level 7: crawlers only; the floater spawners are counted but never switched on.
class lss1b_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss1b_enemySetup>& b);
  lss1b_enemySetup();
};
