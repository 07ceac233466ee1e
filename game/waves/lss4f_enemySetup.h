#pragma once
#include "game/waves/TableNight.h"

// Thursday of week 6, level 38: floaters from alternating sides, then a fast loop of four waves.
class lss4f_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss4f_enemySetup>& b);
  lss4f_enemySetup();
};
