#pragma once
#include "game/waves/TableNight.h"

// Thursday of week 4, level 24: spiders with floaters from W2 on; the slider shows the spiders only.
class lss4d_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss4d_enemySetup>& b);
  lss4d_enemySetup();
};
