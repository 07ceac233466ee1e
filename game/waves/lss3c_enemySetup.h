#pragma once
#include "game/waves/TableNight.h"

// Wednesday of week 3, level 16: freezer pairs, then floaters from the top corners; two freezer spawners are
// never used.
class lss3c_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss3c_enemySetup>& b);
  lss3c_enemySetup();
};
