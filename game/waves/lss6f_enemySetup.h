#pragma once
#include "game/waves/TableNight.h"

// Saturday of week 6, level 40: as Friday, with the spider trio switched off between its phases.
class lss6f_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss6f_enemySetup>& b);
  lss6f_enemySetup();
};
