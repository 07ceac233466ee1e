#pragma once
#include "game/waves/TableNight.h"

// Saturday of week 3, level 19: starts at wave -1 with freezers, then floaters, then both.
class lss6c_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss6c_enemySetup>& b);
  lss6c_enemySetup();
};
